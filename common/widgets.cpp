#include "common/widgets.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextBlock>

namespace rekenbord {

Shape::Shape(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

Shape& Shape::fill(Bgr c) { fill_ = colour(c); update(); return *this; }
Shape& Shape::border(Bgr c, int width) { border_ = colour(c); borderWidth_ = width; update(); return *this; }
Shape& Shape::noBorder() { border_.reset(); update(); return *this; }
Shape& Shape::kind(Kind k) { kind_ = k; update(); return *this; }

void Shape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, kind_ != Rectangle);
    if (border_)
        p.setPen(QPen(*border_, borderWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    else
        p.setPen(Qt::NoPen);
    p.setBrush(fill_ ? QBrush(*fill_) : QBrush(Qt::NoBrush));
    const double inset = border_ ? borderWidth_ / 2.0 : 0.0;
    QRectF r = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    switch (kind_) {
    case Rectangle:
        p.drawRect(r);
        break;
    case RoundedRectangle: {
        double radius = std::min(r.width(), r.height()) / 8.0;
        p.drawRoundedRect(r, radius, radius);
        break;
    }
    case Oval:
        p.drawEllipse(r);
        break;
    case Circle: {
        double d = std::min(r.width(), r.height());
        p.drawEllipse(QRectF(r.center().x() - d / 2, r.center().y() - d / 2, d, d));
        break;
    }
    }
}

Line::Line(QPoint from, QPoint to, QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setEnds(from, to);
}

Line& Line::colour(Bgr c) { colour_ = rekenbord::colour(c); update(); return *this; }
Line& Line::width(int w) { width_ = w; setEnds(from_, to_); return *this; }

void Line::setEnds(QPoint from, QPoint to)
{
    from_ = from;
    to_ = to;
    const int m = width_;
    setGeometry(QRect(from, to).normalized().adjusted(-m, -m, m, m));
    update();
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(colour_, width_));
    p.drawLine(from_ - pos(), to_ - pos());
}

TextArea::TextArea(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
}

void TextArea::setText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QSignalBlocker quiet(this); // one change signal, with text_ already set
    setPlainText(shown);
    setTextAlignment(alignment_);
    quiet.unblock();
    emit textChanged();
}

void TextArea::setTextAlignment(Qt::Alignment a)
{
    alignment_ = a;
    QTextCursor c(document());
    c.select(QTextCursor::Document);
    QTextBlockFormat f;
    f.setAlignment(a);
    c.mergeBlockFormat(f);
}

Button::Button(QWidget* parent) : QPushButton(parent) {}

void Button::paintEvent(QPaintEvent* e)
{
    if (icon().isNull() || text().isEmpty()) {
        QPushButton::paintEvent(e);
        return;
    }
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    p.drawControl(QStyle::CE_PushButton, option);

    const QSize is = iconSize();
    const QFontMetrics fm(font());
    const int textHeight = fm.height() * (1 + int(text().count(u'\n')));
    const int gap = 4;
    const int top = (height() - is.height() - gap - textHeight) / 2;
    const QPixmap pm = icon().pixmap(is, isEnabled() ? QIcon::Normal : QIcon::Disabled);
    p.drawPixmap((width() - is.width()) / 2, top, pm);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(QRect(0, top + is.height() + gap, width(), textHeight), Qt::AlignHCenter | Qt::AlignTop, text());
}

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent) {}

void OptionButton::setButtonLike(bool on)
{
    buttonLike_ = on;
    update();
}

void OptionButton::paintEvent(QPaintEvent* e)
{
    if (!buttonLike_) {
        QRadioButton::paintEvent(e);
        return;
    }
    QStylePainter p(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.state |= isChecked() || isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    if (isChecked())
        option.state |= QStyle::State_On;
    option.text = text();
    option.icon = icon();
    option.iconSize = iconSize();
    option.palette.setColor(QPalette::Button, palette().color(QPalette::Window));
    option.palette.setColor(QPalette::ButtonText, palette().color(QPalette::WindowText));
    p.drawControl(QStyle::CE_PushButton, option);
}

bool OptionButton::hitButton(const QPoint& pos) const
{
    return buttonLike_ ? rect().contains(pos) : QRadioButton::hitButton(pos);
}

} // namespace rekenbord
