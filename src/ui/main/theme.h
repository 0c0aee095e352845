#pragma once

#include <QColor>
#include <QObject>
#include <QQmlEngine>

// The colour scheme of every screen, generated from the seed colour deep purple, in a
// light and a dark variant that follows the system's mode.
class Theme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool dark READ dark NOTIFY changed)
    Q_PROPERTY(QColor seed READ seed CONSTANT)
    Q_PROPERTY(QColor primary READ primary NOTIFY changed)
    Q_PROPERTY(QColor onPrimary READ onPrimary NOTIFY changed)
    Q_PROPERTY(QColor primaryContainer READ primaryContainer NOTIFY changed)
    Q_PROPERTY(QColor onPrimaryContainer READ onPrimaryContainer NOTIFY changed)
    Q_PROPERTY(QColor surface READ surface NOTIFY changed)
    Q_PROPERTY(QColor surfaceContainer READ surfaceContainer NOTIFY changed)
    Q_PROPERTY(QColor onSurface READ onSurface NOTIFY changed)
    Q_PROPERTY(QColor onSurfaceVariant READ onSurfaceVariant NOTIFY changed)
    Q_PROPERTY(QColor outline READ outline NOTIFY changed)
public:
    static Theme &instance();
    static Theme *create(QQmlEngine *, QJSEngine *);

    bool dark() const { return m_dark; }
    // Tests and the app may force a mode; otherwise the system's palette decides.
    void setDark(bool dark);

    QColor seed() const { return QColor(0x67, 0x3A, 0xB7); }
    QColor primary() const { return pick(0x6A3FB5, 0xD3BBFF); }
    QColor onPrimary() const { return pick(0xFFFFFF, 0x3F008D); }
    QColor primaryContainer() const { return pick(0xEBDDFF, 0x5727A4); }
    QColor onPrimaryContainer() const { return pick(0x250059, 0xEBDDFF); }
    QColor surface() const { return pick(0xFEF7FF, 0x151218); }
    QColor surfaceContainer() const { return pick(0xF3EDF7, 0x211F24); }
    QColor onSurface() const { return pick(0x1D1B20, 0xE7E0E8); }
    QColor onSurfaceVariant() const { return pick(0x49454E, 0xCAC4CF); }
    QColor outline() const { return pick(0x7A757F, 0x948F99); }

Q_SIGNALS:
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Theme();
    QColor pick(QRgb light, QRgb darkColour) const { return QColor::fromRgb(m_dark ? darkColour : light); }
    void followSystem();

    bool m_dark = false;
    bool m_forced = false;
};
