#pragma once

#include <QColor>
#include <QFont>
#include <QQuickPaintedItem>

// Text filled with a horizontal colour gradient, wrapped and centred in its width.
// The gradient spans the widest line, so short and long slogans both run the whole
// range of colours.
class GradientText : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    Q_PROPERTY(QColor startColor MEMBER m_start NOTIFY colorsChanged)
    Q_PROPERTY(QColor endColor MEMBER m_end NOTIFY colorsChanged)
public:
    explicit GradientText(QQuickItem *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    QFont font() const { return m_font; }
    void setFont(const QFont &font);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void textChanged();
    void fontChanged();
    void colorsChanged();

private:
    void relayout();
    QRectF textRect() const;

    QString m_text;
    QFont m_font;
    QColor m_start { 0x7B, 0x4B, 0xEA };
    QColor m_end { 0x2F, 0x6F, 0xEB };
};
