/*
 * Holds the app's colour scheme in one singleton shared by QML and C++; create hands QML the
 * static instance. Each themed property returns a fixed light or dark colour that pick chooses
 * from the mode flag. All of them notify through the single changed signal, so switching the mode
 * re-evaluates every binding at once. The seed and the send and receive colours are CONSTANT and
 * the same in both modes.
 */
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
    // The screens' own surfaces: the light grey page behind white cards and bars.
    Q_PROPERTY(QColor page READ page NOTIFY changed)
    Q_PROPERTY(QColor card READ card NOTIFY changed)
    Q_PROPERTY(QColor divider READ divider NOTIFY changed)
    Q_PROPERTY(QColor hover READ hover NOTIFY changed)
    Q_PROPERTY(QColor quiet READ quiet NOTIFY changed)
    Q_PROPERTY(QColor link READ link NOTIFY changed)
    // The two directions of a transfer: purple sends, blue receives.
    Q_PROPERTY(QColor send READ send CONSTANT)
    Q_PROPERTY(QColor sendHover READ sendHover CONSTANT)
    Q_PROPERTY(QColor receive READ receive CONSTANT)
    Q_PROPERTY(QColor receiveHover READ receiveHover CONSTANT)
public:
    // instance creates the object on its first call. create marks it as owned by C++, so QML never
    // deletes the static object.
    static Theme &instance();
    static Theme *create(QQmlEngine *, QJSEngine *);

    bool dark() const { return m_dark; }
    // Tests and the app may force a mode; otherwise the system's palette decides.
    void setDark(bool dark);

    // The seed doesn't go through pick, so it is the same in both modes.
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
    QColor page() const { return pick(0xF5F4F9, 0x141218); }
    QColor card() const { return pick(0xFFFFFF, 0x221F27); }
    QColor divider() const { return pick(0xEEEBF3, 0x36323D); }
    QColor hover() const { return pick(0xF1ECFA, 0x2E2A36); }
    QColor quiet() const { return pick(0xF1EEF6, 0x332F3A); }
    QColor link() const { return pick(0x2F6FEB, 0x8AB4F8); }
    // Fixed colours, the same in both modes, which is why these properties are CONSTANT.
    QColor send() const { return QColor::fromRgb(0x6A3FB5); }
    QColor sendHover() const { return QColor::fromRgb(0x8459D1); }
    QColor receive() const { return QColor::fromRgb(0x2F6FEB); }
    QColor receiveHover() const { return QColor::fromRgb(0x5A8EF2); }

Q_SIGNALS:
    // The only notification for every mode-dependent property.
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Theme();
    // The first argument is used in light mode and the second in dark mode; pick(0xFFFFFF,
    // 0x3F008D) is white in light mode.
    QColor pick(QRgb light, QRgb darkColour) const { return QColor::fromRgb(m_dark ? darkColour : light); }
    void followSystem();

    // The current mode, read by pick; it changes only through followSystem or setDark, and both
    // emit changed when it does.
    bool m_dark = false;
    // Once true, followSystem ignores the system palette for the rest of the run.
    bool m_forced = false;
};
