#pragma once

#include <QObject>
#include <QString>

// The cancellation handle of a running download. Cancelling it once ends whatever
// runs under it, with a reason ("pause" or "cancel") that the download reports.
class CancelToken : public QObject
{
    Q_OBJECT
public:
    bool isCancelled() const { return m_cancelled; }
    const QString &reason() const { return m_reason; }

    void cancel(const QString &reason)
    {
        if (m_cancelled)
            return;
        m_cancelled = true;
        m_reason = reason;
        Q_EMIT cancelled(reason);
    }

Q_SIGNALS:
    void cancelled(const QString &reason);

private:
    bool m_cancelled = false;
    QString m_reason;
};
