/*
 * A painted Quick item that draws word-wrapped, horizontally centred text with a left-to-right
 * colour gradient. Changes of text or font recompute the implicit size and repaint. A change of
 * width also relays the text out, since wrapping depends on the width. A change of colours only
 * repaints.
 */
#include "gradient_text.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>

namespace {
constexpr int textFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
}

GradientText::GradientText(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &QQuickItem::widthChanged, this, &GradientText::relayout);
    connect(this, &GradientText::colorsChanged, this, [this] { update(); });
}

void GradientText::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    relayout();
    Q_EMIT textChanged();
}

void GradientText::setFont(const QFont &font)
{
    if (m_font == font)
        return;
    m_font = font;
    relayout();
    Q_EMIT fontChanged();
}

QRectF GradientText::textRect() const
{
    // Before the item has a width, a very wide box stands in, so the text is measured without
    // wrapping.
    const qreal available = width() > 0 ? width() : 100000;
    return QFontMetricsF(m_font).boundingRect(QRectF(0, 0, available, 100000), textFlags, m_text);
}

void GradientText::relayout()
{
    // The implicit width comes from the text laid out on one unbounded line, while the implicit
    // height comes from the text wrapped at the current width.
    const QRectF rect = QFontMetricsF(m_font).boundingRect(QRectF(0, 0, 100000, 100000), textFlags, m_text);
    setImplicitWidth(rect.width());
    setImplicitHeight(textRect().height());
    update();
}

void GradientText::paint(QPainter *painter)
{
    const QRectF used = textRect(); // already centred in the width
    // The gradient spans only the text's bounding box, so the colours run from its leftmost to its
    // rightmost glyph column rather than across the whole item.
    QLinearGradient gradient(used.left(), 0, used.right(), 0);
    gradient.setColorAt(0, m_start);
    gradient.setColorAt(1, m_end);
    painter->setFont(m_font);
    painter->setPen(QPen(QBrush(gradient), 1));
    painter->drawText(QRectF(0, 0, width(), height()), textFlags, m_text);
}
