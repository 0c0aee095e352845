/*
 * Renders a progress entry for logs, nesting the file's own text and giving the status by its wire
 * name.
 */
#include "bean/progress_file_bean.h"

QString ProgressFileBean::toString() const
{
    return QStringLiteral(
        "ProgressFileBean(fileBean: %1, sendStatus: %2, progress: %3, writeProgress: %4, speed: %5)")
        .arg(fileBean.toString(), SendStatusText::transString(sendStatus), QString::number(progress),
            QString::number(writeProgress), QString::number(speed));
}
