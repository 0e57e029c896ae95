#include "common/window.h"

#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>

#include "common/focus.h"
#include "common/pictures.h"

namespace rekenbord {

namespace {

class EventHook : public QObject {
public:
    EventHook(QWidget* target, QEvent::Type type, std::function<void()> handler)
        : QObject(target), type_(type), handler_(std::move(handler))
    {
        if (type == QEvent::MouseButtonRelease)
            setObjectName(clickHookName());
        target->installEventFilter(this);
    }

    static QString clickHookName() { return QStringLiteral("klikhandeling"); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != type_)
            return false;
        auto* w = static_cast<QWidget*>(o);
        // Qt hands a disabled widget's events to its filters before it drops
        // them; a disabled control, or any control of a disabled window, must
        // stay deaf.
        if (!w->isEnabled())
            return false;
        if (type_ == QEvent::MouseButtonRelease) {
            auto* me = static_cast<QMouseEvent*>(e);
            if (me->button() != Qt::LeftButton || !w->rect().contains(me->position().toPoint()))
                return false;
        }
        handler_();
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void()> handler_;
};

// The border of a window without a title bar, drawn by the window itself in
// front of everything in it: a single black line, or the raised edge of a
// dialog. The mouse passes through.
class BorderLine : public QWidget {
public:
    BorderLine(Border kind, QWidget* window) : QWidget(window), kind_(kind)
    {
        setObjectName(QStringLiteral("rand"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(window->rect());
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return false;
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QRect r = rect();
        if (kind_ == Border::Fixed) {
            p.setPen(Qt::black);
            p.drawRect(r.adjusted(0, 0, -1, -1)); // drawRect reaches one pixel further
            return;
        }
        const QColor face(0xD4, 0xD0, 0xC8), light(Qt::white), shadow(0x80, 0x80, 0x80), dark(0x40, 0x40, 0x40);
        paintEdge(p, r, face, dark);
        paintEdge(p, r.adjusted(1, 1, -1, -1), light, shadow);
        p.setPen(face);
        p.drawRect(r.adjusted(2, 2, -3, -3));
    }

private:
    Border kind_;
};

void setRole(QWidget* w, QPalette::ColorRole role, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
}

} // namespace

void installFontStandIns()
{
    // The designs name Windows fonts; free look-alikes from Debian stand in
    // for them, the first one installed.
    static const bool installed = [] {
        const QString dejaVuSans = QStringLiteral("DejaVu Sans");
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {QStringLiteral("Liberation Sans"), dejaVuSans});
        QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), dejaVuSans});
        QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"), {QStringLiteral("Comic Neue"), dejaVuSans});
        QFont::insertSubstitutions(QStringLiteral("Baskerville Old Face"),
                                   {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
        return true;
    }();
    (void)installed;
}

QFont designFont(const char* family, double points, int style)
{
    installFontStandIns();
    // Asked for by their own names, the stand-ins share one font and its
    // fallbacks, which Qt would look up anew for each design name.
    const QString name = QString::fromLatin1(family);
    QStringList standIns = QFont::substitutes(name);
    QFont f(standIns.isEmpty() ? name : standIns.takeFirst());
    if (!standIns.isEmpty())
        f.setFamilies(QStringList{f.family()} + standIns);
    f.setPixelSize(qMax(1, qRound(points * 96.0 / 72.0)));
    f.setBold(style & Bold);
    f.setItalic(style & Italic);
    f.setUnderline(style & Underline);
    return f;
}

template <class W>
Declared<W>& Declared<W>::background(Bgr c)
{
    if constexpr (std::is_base_of_v<QAbstractButton, W> && !std::is_same_v<W, QRadioButton>) {
        setRole(w_, QPalette::Button, colour(c));
    } else if constexpr (std::is_base_of_v<QLineEdit, W> || std::is_base_of_v<QTextEdit, W>) {
        setRole(w_, QPalette::Base, colour(c));
    } else {
        setRole(w_, QPalette::Window, colour(c));
        w_->setAutoFillBackground(true);
    }
    return *this;
}

template <class W>
Declared<W>& Declared<W>::textColour(Bgr c)
{
    if constexpr (std::is_base_of_v<QAbstractButton, W> && !std::is_same_v<W, QRadioButton>)
        setRole(w_, QPalette::ButtonText, colour(c));
    else if constexpr (std::is_base_of_v<QLineEdit, W> || std::is_base_of_v<QTextEdit, W>)
        setRole(w_, QPalette::Text, colour(c));
    else
        setRole(w_, QPalette::WindowText, colour(c));
    return *this;
}

template <class W>
Declared<W>& Declared<W>::font(const char* family, double points, int style)
{
    w_->setFont(designFont(family, points, style));
    return *this;
}

template <class W>
Declared<W>& Declared<W>::align(Qt::Alignment a)
{
    if constexpr (std::is_same_v<W, TextArea>)
        w_->setTextAlignment(a);
    else if constexpr (requires(W* x) { x->setAlignment(a); })
        w_->setAlignment(a);
    return *this;
}

template <class W>
Declared<W>& Declared<W>::wrap(bool on)
{
    if constexpr (std::is_base_of_v<QLabel, W>)
        w_->setWordWrap(on);
    return *this;
}

template <class W>
Declared<W>& Declared<W>::picture(const char* name)
{
    if constexpr (std::is_base_of_v<QAbstractButton, W>) {
        w_->setIcon(pictureIcon(QString::fromLatin1(name)));
        w_->setIconSize(pictureSize(QString::fromLatin1(name)));
    } else if constexpr (std::is_base_of_v<QLabel, W>) {
        w_->setPixmap(rekenbord::picture(QString::fromLatin1(name)));
    }
    return *this;
}

template <class W>
Declared<W>& Declared<W>::stretch()
{
    if constexpr (std::is_base_of_v<QLabel, W>)
        w_->setScaledContents(true);
    return *this;
}

template <class W>
Declared<W>& Declared<W>::readOnly()
{
    if constexpr (requires(W* x) { x->setReadOnly(true); })
        w_->setReadOnly(true);
    return *this;
}

template <class W>
Declared<W>& Declared<W>::buttonLike()
{
    if constexpr (std::is_same_v<W, QRadioButton>) {
        if (auto* o = qobject_cast<OptionButton*>(w_))
            o->setButtonLike(true);
    }
    return *this;
}

template <class W>
Declared<W>& Declared<W>::singleBorder()
{
    if constexpr (std::is_base_of_v<QFrame, W>) {
        w_->setFrameStyle(QFrame::Box | QFrame::Plain);
        w_->setLineWidth(1);
    }
    return *this;
}

template class Declared<QPushButton>;
template class Declared<QLabel>;
template class Declared<QLineEdit>;
template class Declared<TextArea>;
template class Declared<QRadioButton>;
template class Declared<QWidget>;
template class Declared<QGroupBox>;

Window::Window(const Design& d) : QWidget(nullptr), border_(d.border)
{
    setObjectName(QString::fromLatin1(d.name));
    switch (d.border) {
    case Border::Sizable:
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        setWindowTitle(d.caption);
        resize(pxSize(d.widthTw, d.heightTw));
        break;
    case Border::Fixed:
    case Border::Dialog:
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        setFixedSize(pxSize(d.widthTw, d.heightTw));
        new BorderLine(d.border, this);
        break;
    case Border::Child:
        setWindowFlags(Qt::Widget);
        setFixedSize(pxSize(d.widthTw, d.heightTw));
        new BorderLine(d.border, this);
        break;
    }
    setAutoFillBackground(true);
    setRole(this, QPalette::Window, colour(d.background));
    setMouseTracking(true);
    followFocusRules(this);
    // A control for which the design gives no font draws in the system's
    // default font of the designs.
    setFont(designFont("MS Sans Serif", 8.25));
}

void Window::ensureLoaded()
{
    if (loaded_)
        return;
    loaded_ = true;
    load();
}

void Window::runActivation() { activation(); }

void Window::centreer()
{
    // A hidden window's frame is not known yet: place it now by its inner
    // size, and again by its outer size as soon as it shows and once more
    // when the window manager has put its frame round it.
    if (isWindow() && !isVisible())
        centreOnShow_ = true;
    placeInMiddle();
}

void Window::placeInMiddle()
{
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize screenSize = s->geometry().size();
    const bool shown = isWindow() && isVisible();
    const QSize outer = shown ? frameGeometry().size() : size();
    // A window shown a moment ago (centred by its activation handling at its
    // first showing) may not be framed yet either: the window manager frames
    // it only once it is mapped. It is placed again by its frame then.
    centreWhenFramed_ = shown && border_ == Border::Sizable && outer == size();
    move((screenSize.width() - outer.width()) / 2, (screenSize.height() - outer.height()) / 2);
}

// `w` was made inside its frame (or the window): a control given its parent
// later pays for everything it inherits twice.
void Window::adopt(QWidget* w, const QString& name, Twips place)
{
    w->setObjectName(name);
    w->setGeometry(place.pixels());
    w->setMouseTracking(true);
    w->setAttribute(Qt::WA_NoMousePropagation);
    w->lower(); // declared front to back
}

Declared<QPushButton> Window::button(const QString& name, Twips place, const QString& caption, QWidget* in)
{
    auto* b = new Button(in ? in : this);
    adopt(b, name, place);
    b->setText(caption);
    b->setAutoDefault(false);
    return Declared<QPushButton>(b);
}

Declared<QLabel> Window::label(const QString& name, Twips place, const QString& text, QWidget* in)
{
    auto* l = new Label(in ? in : this);
    adopt(l, name, place);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setText(text);
    return Declared<QLabel>(l);
}

Declared<QLabel> Window::image(const QString& name, Twips place, const char* picture, QWidget* in)
{
    auto* l = new QLabel(in ? in : this);
    adopt(l, name, place);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Declared<QLabel> d(l);
    if (picture)
        d.picture(picture);
    return d;
}

Declared<QLineEdit> Window::textBox(const QString& name, Twips place, const QString& text, QWidget* in)
{
    auto* e = new TextBox(in ? in : this);
    adopt(e, name, place);
    if (!text.isEmpty()) // most boxes start empty, and a line edit lays out whatever it is given
        e->setText(text);
    return Declared<QLineEdit>(e);
}

Declared<TextArea> Window::textArea(const QString& name, Twips place, const QString& text, QWidget* in)
{
    auto* t = new TextArea(in ? in : this);
    adopt(t, name, place);
    t->setText(text);
    return Declared<TextArea>(t);
}

Declared<QRadioButton> Window::option(const QString& name, Twips place, const QString& caption, QWidget* in)
{
    auto* r = new OptionButton(in ? in : this);
    adopt(r, name, place);
    r->setText(caption);
    return Declared<QRadioButton>(r);
}

Declared<QWidget> Window::frame(const QString& name, Twips place, QWidget* in)
{
    auto* f = new QWidget(in ? in : this);
    adopt(f, name, place);
    return Declared<QWidget>(f);
}

Declared<QGroupBox> Window::captionFrame(const QString& name, Twips place, const QString& caption, QWidget* in)
{
    auto* g = new CaptionFrame(caption, in ? in : this);
    adopt(g, name, place);
    return Declared<QGroupBox>(g);
}

Shape& Window::shape(const QString& name, Twips place, Shape::Kind kind, QWidget* in)
{
    auto* s = new Shape(kind, in ? in : this);
    s->setObjectName(name);
    s->setGeometry(place.pixels());
    s->lower();
    return *s;
}

Line& Window::line(const QString& name, int x1Tw, int y1Tw, int x2Tw, int y2Tw, QWidget* in)
{
    auto* l = new Line(QPoint(px(x1Tw), px(y1Tw)), QPoint(px(x2Tw), px(y2Tw)), in ? in : this);
    l->setObjectName(name);
    l->lower();
    return *l;
}

QTimer* Window::timer(const QString& name, int intervalMs, bool running)
{
    auto* t = new QTimer(this);
    t->setObjectName(name);
    // Windows run timers side by side whose order is what the child sees (a
    // drop's last ball at 750 ms, its end at 800 ms); a coarse timer may be
    // moved by up to 5 % and overtake its neighbour.
    t->setTimerType(Qt::PreciseTimer);
    t->setInterval(intervalMs);
    if (running)
        t->start();
    return t;
}

void Window::focusOrder(const QList<QWidget*>& order) { setFocusOrder(this, order); }

void Window::onClick(QWidget* control, std::function<void()> handler)
{
    if (auto* b = qobject_cast<QAbstractButton*>(control))
        connect(b, &QAbstractButton::clicked, this, [h = std::move(handler)] { h(); });
    else
        new EventHook(control, QEvent::MouseButtonRelease, std::move(handler));
}

bool answersClick(const QWidget* control)
{
    return qobject_cast<const QAbstractButton*>(control)
           || control->findChild<QObject*>(EventHook::clickHookName(), Qt::FindDirectChildrenOnly);
}

void Window::onMouseMove(QWidget* control, std::function<void()> handler)
{
    new EventHook(control, QEvent::MouseMove, std::move(handler));
}

void Window::closeEvent(QCloseEvent* e)
{
    // A window is left only through its leaving button.
    e->ignore();
}

namespace {

// A window keeps a picture of itself for painting, a megabyte and more. The
// windows hidden last keep theirs, so that going back to the board or a menu
// only puts the picture on screen again; the ones hidden before give theirs
// back and are painted afresh when shown.
void keepPictureOfSelf(Window* w, bool hidden)
{
    static constexpr qsizetype kept = 4;
    // The last hidden first; kept to the end of the run, whatever ends it.
    static auto& lastHidden = *new QList<QPointer<Window>>;
    lastHidden.removeIf([w](const QPointer<Window>& p) { return p.isNull() || p == w; });
    if (!hidden)
        return;
    lastHidden.prepend(w);
    while (lastHidden.size() > kept) {
        Window* oldest = lastHidden.takeLast();
        if (oldest->backingStore())
            oldest->backingStore()->resize(QSize(1, 1));
    }
}

} // namespace

void keepFrameState(QWidget* window, Qt::WindowStates kept, bool behind)
{
    static constexpr Qt::WindowStates frameStates = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
    if ((window->windowState() & frameStates) == kept)
        return;
    // At once, while the change is being told: a restore put off until later
    // could undo what the window has been allowed to do in between.
    window->setWindowState((window->windowState() & ~frameStates) | kept);
    if (behind)
        window->lower();
}

void Window::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // No window but the main window has title-bar buttons: whatever a window
    // manager does from the frame is undone.
    if (e->type() == QEvent::WindowStateChange && isWindow())
        keepFrameState(this, Qt::WindowNoState);
    if (e->type() == QEvent::EnabledChange && isWindow())
        restoreFocus(this);
}

void Window::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (centreOnShow_) {
        centreOnShow_ = false;
        placeInMiddle();
        centreWhenFramed_ = border_ == Border::Sizable && frameGeometry().size() == size();
    }
    if (shownBefore_) {
        restoreFocus(this);
        return;
    }
    shownBefore_ = true;
    giveFirstFocus(this);
}

bool Window::focusNextPrevChild(bool next) { return moveFocus(this, next); }

bool Window::event(QEvent* e)
{
    const bool handled = QWidget::event(e);
    if (isWindow() && (e->type() == QEvent::Hide || e->type() == QEvent::Show))
        keepPictureOfSelf(this, e->type() == QEvent::Hide);
    // The window manager frames a window only after it is mapped, and says
    // nothing to the window when it frames it where it stands: its frame is
    // looked for at the first move or resize, the first painting (which waits
    // until the window is mapped) and the activation that follows the mapping.
    if (centreWhenFramed_) {
        switch (e->type()) {
        case QEvent::Hide:
            centreWhenFramed_ = false;
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Paint:
        case QEvent::UpdateRequest:
        case QEvent::ActivationChange:
            if (frameGeometry().size() != size())
                placeInMiddle();
            break;
        default:
            break;
        }
    }
    return handled;
}

} // namespace rekenbord
