#pragma once
// The few controls Qt has no plain widget for: drawn shapes and lines (the
// mouse passes through them to what lies beneath), a multi-line text box that
// keeps its text exactly as set, and a push button that can stand its
// picture above its caption. Every control that takes the keyboard focus
// shows it by the same mark.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QWidget>
#include <optional>

class QPainter;

#include "common/colours.h"

namespace rekenbord {

// A one-pixel edge round a rectangle, in one colour along its top and left
// and another along its bottom and right: raised or sunk.
void paintEdge(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight);

// The focused control shows the focus mark while the child's last input to
// the program was a key, in whatever window a key just opened or brought
// back too; a press of a mouse button hides it until the next key. A child
// who only clicks never sees it. The keyboard rules (focus.h) tell which
// input came last; the focused control paints itself again when its mark
// appears or goes. A program started afresh has had no input yet.
void setKeyboardInUse(bool inUse);

class Shape : public QWidget {
    Q_OBJECT
public:
    enum Kind { Rectangle, RoundedRectangle, Oval, Circle };
    Shape(Kind kind, QWidget* parent);

    Shape& fill(Bgr c);            // opaque fill; without it the inside is see-through
    Shape& border(Bgr c, int width = 1);
    Shape& noBorder();
    Shape& kind(Kind k);

    std::optional<QColor> fillColour() const { return fill_; }
    std::optional<QColor> borderColour() const { return border_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Kind kind_;
    std::optional<QColor> fill_;
    std::optional<QColor> border_ = QColor(Qt::black);
    int borderWidth_ = 1;
};

class Line : public QWidget {
    Q_OBJECT
public:
    // End points in pixels of the parent.
    Line(QPoint from, QPoint to, QWidget* parent);
    Line& colour(Bgr c);
    Line& width(int w);
    void setEnds(QPoint from, QPoint to);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPoint from_, to_;
    QColor colour_ = Qt::black;
    int width_ = 1;
};

// A text box of one line. One the child cannot type in shows no cursor, so
// it carries the focus mark of the buttons instead.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;
};

// A text box of several lines. `text` holds exactly what was set (line breaks
// as CR LF included); the display shows the lines. Read-only, it shows the
// focus as a one-line box does.
class TextArea : public QTextEdit {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
public:
    explicit TextArea(QWidget* parent);
    QString text() const { return text_; }
    void setText(const QString& text);
    void setTextAlignment(Qt::Alignment a);

protected:
    void paintEvent(QPaintEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    QString text_;
    Qt::Alignment alignment_ = Qt::AlignLeft;
};

// A label. Text of several lines, or wrapped, is laid out line under line at
// the height of its font, and only the lines whose letters fit are drawn: the
// last one may lose the empty foot of its descent, but the label never grows,
// and a line that would be cut through its letters is left off. One that
// takes the focus (a picture box) shows it by the buttons' mark, over its
// border.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent);
    // The lines drawn, top to bottom (empty for a label of one plain line).
    QStringList shownLines() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    struct Layout;
    bool laidOutByHand() const;
};

// A frame with a caption: an etched line round it, the caption in its top
// edge a little way in from the left.
class CaptionFrame : public QGroupBox {
    Q_OBJECT
public:
    CaptionFrame(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
};

// A push button; with both a picture and a caption it shows the picture above
// the caption.
class Button : public QPushButton {
    Q_OBJECT
public:
    explicit Button(QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
};

// An option button. In the button-like style it looks like a push button (its
// background is the face, its caption or picture stands on it), is drawn
// pressed while it is chosen, and its whole face takes the click.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(QWidget* parent);
    void setButtonLike(bool on);
    bool isButtonLike() const { return buttonLike_; }

protected:
    void paintEvent(QPaintEvent*) override;
    bool hitButton(const QPoint& pos) const override;

private:
    bool buttonLike_ = false;
};

} // namespace rekenbord
