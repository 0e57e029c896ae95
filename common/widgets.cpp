#include "common/widgets.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QTextLayout>
#include <memory>
#include <vector>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextBlock>

namespace rekenbord {

namespace {

bool keyboardLast = false;

bool showsFocusMark(const QWidget* w) { return keyboardLast && w->hasFocus(); }

// The mark: a dotted ring two pixels wide, black and white by turns, so that
// it reads on white, on a dark face and on a picture alike. Controls draw it
// last, over picture, caption and text.
void paintFocusMark(QPainter& p, const QRect& ring)
{
    const int dot = 2;
    const QRect sides = ring.adjusted(0, dot, 0, -dot);
    auto at = [&](int x, int y, int n, const QRect& within) {
        p.fillRect(QRect(x, y, dot, dot) & within, n % 2 ? Qt::white : Qt::black);
    };
    for (int x = ring.left(), n = 0; x <= ring.right(); x += dot, ++n) {
        at(x, ring.top(), n, ring);
        at(x, ring.bottom() - dot + 1, n, ring);
    }
    for (int y = sides.top(), n = 1; y <= sides.bottom(); y += dot, ++n) {
        at(ring.left(), y, n, sides);
        at(ring.right() - dot + 1, y, n, sides);
    }
}

// Inside a button's bevel, with a pixel of the face between.
QRect buttonMarkRing(const QRect& r) { return r.adjusted(3, 3, -3, -3); }

} // namespace

void setKeyboardInUse(bool inUse)
{
    if (inUse == keyboardLast)
        return;
    keyboardLast = inUse;
    QWidget* f = QApplication::focusWidget();
    if (!f)
        return;
    f->update();
    // A text area paints its mark on the part that scrolls.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(f))
        area->viewport()->update();
}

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

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {}

void TextBox::paintEvent(QPaintEvent* e)
{
    QLineEdit::paintEvent(e);
    if (!isReadOnly() || !showsFocusMark(this))
        return;
    // Over the thin frame: a box one line high has no room inside it.
    QPainter p(this);
    paintFocusMark(p, rect());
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

void TextArea::paintEvent(QPaintEvent* e)
{
    QTextEdit::paintEvent(e);
    if (!isReadOnly() || !showsFocusMark(this))
        return;
    QPainter p(viewport());
    paintFocusMark(p, viewport()->rect());
}

// Without a cursor the text box would not paint itself again.
void TextArea::focusInEvent(QFocusEvent* e)
{
    QTextEdit::focusInEvent(e);
    viewport()->update();
}

void TextArea::focusOutEvent(QFocusEvent* e)
{
    QTextEdit::focusOutEvent(e);
    viewport()->update();
}

struct Label::Layout {
    std::vector<std::unique_ptr<QTextLayout>> paragraphs;
    std::vector<QTextLine> lines;  // the lines drawn, top to bottom
    QStringList texts;             // and what each of them says
    qreal lineHeight = 0;
    qreal used = 0;                // from the top of the first line to the bottom of the last
    QRectF area;

    explicit Layout(const Label& l)
    {
        area = l.contentsRect().adjusted(l.margin(), l.margin(), -l.margin(), -l.margin());
        const QFontMetricsF fm(l.font());
        lineHeight = fm.ascent() + fm.descent();
        QString text = l.text();
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        text.replace(u'\r', u'\n');
        QTextOption option(l.alignment() & Qt::AlignHorizontal_Mask);
        option.setWrapMode(l.wordWrap() ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
        qreal y = 0;
        bool room = true;
        for (const QString& paragraph : text.split(u'\n')) {
            auto layout = std::make_unique<QTextLayout>(paragraph, l.font());
            layout->setTextOption(option);
            layout->beginLayout();
            for (QTextLine line = layout->createLine(); room && line.isValid(); line = layout->createLine()) {
                line.setLineWidth(area.width());
                const QString said = paragraph.mid(line.textStart(), line.textLength());
                qreal bottom = y + lineHeight;
                if (bottom > area.height() + 0.5) {
                    // The first line short of its full height is the last one
                    // looked at: its letters may well end above the foot of its
                    // descent, which is mostly empty. Glyphs are drawn on the
                    // pixel row nearest to their baseline. A line without
                    // letters shows nothing, and one whose letters would be
                    // cut is left off.
                    room = false;
                    const QRectF ink = fm.tightBoundingRect(said);
                    bottom = qRound(y + line.ascent()) + ink.bottom();
                    if (ink.isEmpty() || bottom > area.height())
                        break;
                }
                line.setPosition(QPointF(0, y));
                lines.push_back(line);
                texts << said;
                used = bottom;
                y += lineHeight;
            }
            layout->endLayout();
            paragraphs.push_back(std::move(layout));
            if (!room)
                break;
        }
    }
};

Label::Label(QWidget* parent) : QLabel(parent) {}

bool Label::laidOutByHand() const
{
    if (!pixmap().isNull() || textFormat() != Qt::PlainText)
        return false;
    return wordWrap() || text().contains(u'\n') || text().contains(u'\r');
}

QStringList Label::shownLines() const
{
    return laidOutByHand() ? Layout(*this).texts : QStringList();
}

void Label::paintEvent(QPaintEvent* e)
{
    if (!laidOutByHand()) {
        QLabel::paintEvent(e);
        if (showsFocusMark(this)) {
            // A picture box may reach past the one it lies in (the drills'
            // cover does): the mark goes round the part that shows.
            QPainter p(this);
            paintFocusMark(p, parentWidget() ? rect() & parentWidget()->rect().translated(-pos()) : rect());
        }
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    const Layout layout(*this);
    qreal top = layout.area.top();
    if (alignment() & Qt::AlignVCenter)
        top += (layout.area.height() - layout.used) / 2;
    else if (alignment() & Qt::AlignBottom)
        top += layout.area.height() - layout.used;
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    for (const QTextLine& line : layout.lines)
        line.draw(&p, QPointF(layout.area.left(), top));
}

CaptionFrame::CaptionFrame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

void CaptionFrame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QFontMetrics fm(font());
    const QRect box = rect().adjusted(0, fm.height() / 2, -1, -1);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawRect(box.adjusted(0, 0, -1, -1));
    p.setPen(Qt::white);
    p.drawRect(box.adjusted(1, 1, 0, 0));
    if (title().isEmpty())
        return;
    const int indent = 8, blank = 2;
    const QRect caption(indent, 0, fm.horizontalAdvance(title()) + 2 * blank, fm.height());
    p.fillRect(caption, palette().color(backgroundRole()));
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(caption, Qt::AlignCenter | Qt::TextShowMnemonic, title());
}

void paintEdge(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight)
{
    p.setPen(topLeft);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(bottomRight);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

namespace {

// A push button's face as the designs draw it: flat in exactly its colour,
// raised or pressed by a one-pixel bevel, never shaded by the style.
void paintFace(QPainter& p, const QRect& r, const QColor& face, bool sunken)
{
    p.fillRect(r, face);
    const QColor light(Qt::white), shadow(0x80, 0x80, 0x80), dark(Qt::black);
    if (sunken) {
        const QRect o = r.adjusted(0, 0, -1, -1); // drawRect reaches one pixel further
        p.setPen(dark);
        p.drawRect(o);
        p.setPen(shadow);
        p.drawRect(o.adjusted(1, 1, -1, -1));
        return;
    }
    paintEdge(p, r, light, dark);
    paintEdge(p, r.adjusted(1, 1, -1, -1), face, shadow);
}

// Picture and caption of a push button in its face; pressed, they move one
// pixel down and right.
void paintLabel(QStylePainter& p, QStyleOptionButton option, bool sunken)
{
    if (sunken)
        option.rect.translate(1, 1);
    p.drawControl(QStyle::CE_PushButtonLabel, option);
}

} // namespace

Button::Button(QWidget* parent) : QPushButton(parent) {}

void Button::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const bool sunken = isDown() || isChecked();
    paintFace(p, rect(), palette().color(QPalette::Button), sunken);
    if (icon().isNull() || text().isEmpty()) {
        paintLabel(p, option, sunken);
    } else {
        const QSize is = iconSize();
        const QFontMetrics fm(font());
        const int textHeight = fm.height() * (1 + int(text().count(u'\n')));
        const int gap = 4;
        const int shift = sunken ? 1 : 0;
        const int top = (height() - is.height() - gap - textHeight) / 2 + shift;
        const QPixmap pm = icon().pixmap(is, isEnabled() ? QIcon::Normal : QIcon::Disabled);
        // In bands: Qt blends a taller picture on a pool of threads, which it
        // starts the first time, and the start button would pay for that.
        const int x = (width() - is.width()) / 2 + shift, band = 64;
        for (int y = 0; y < pm.height(); y += band)
            p.drawPixmap(QPoint(x, top + y), pm, QRect(0, y, pm.width(), qMin(band, pm.height() - y)));
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        p.drawText(QRect(shift, top + is.height() + gap, width(), textHeight), Qt::AlignHCenter | Qt::AlignTop, text());
    }
    if (showsFocusMark(this))
        paintFocusMark(p, buttonMarkRing(rect()));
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
    const bool sunken = isChecked() || isDown();
    option.state |= sunken ? QStyle::State_Sunken : QStyle::State_Raised;
    if (isChecked())
        option.state |= QStyle::State_On;
    option.text = text();
    option.icon = icon();
    option.iconSize = iconSize();
    option.palette.setColor(QPalette::ButtonText, palette().color(QPalette::WindowText));
    paintFace(p, rect(), palette().color(QPalette::Window), sunken);
    paintLabel(p, option, sunken);
    if (showsFocusMark(this))
        paintFocusMark(p, buttonMarkRing(rect()));
}

bool OptionButton::hitButton(const QPoint& pos) const
{
    return buttonLike_ ? rect().contains(pos) : QRadioButton::hitButton(pos);
}

} // namespace rekenbord
