/*
 * Keeps the single Theme in step with the system palette until a mode is forced. The constructor
 * reads the palette once and filters application events so it can read it again on each palette
 * change; setDark fixes the mode for the rest of the run.
 */
#include "theme.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

Theme::Theme()
{
    followSystem();
    // A Theme built before the application object still works, but doesn't follow later palette
    // changes.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

Theme &Theme::instance()
{
    static Theme theme;
    return theme;
}

Theme *Theme::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

void Theme::setDark(bool dark)
{
    // Set even when the mode is unchanged, so any call stops the theme from following the system.
    m_forced = true;
    if (m_dark == dark)
        return;
    m_dark = dark;
    Q_EMIT changed();
}

bool Theme::eventFilter(QObject *watched, QEvent *event)
{
    // The filter only reacts; the event is passed on unchanged.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange)
        followSystem();
    return QObject::eventFilter(watched, event);
}

void Theme::followSystem()
{
    if (m_forced)
        return;
    // The system's palette tells light from dark mode: a dark window background is dark mode.
    const bool dark = QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
    if (m_dark == dark)
        return;
    m_dark = dark;
    Q_EMIT changed();
}
