#include "widgets/arrowwidget.h"

#include "appcore/ddatamanager.h"
#include "platform/windowplace.h"
#include "widgets/readablecolour.h"
#include "widgets/windowactivation.h"
#include "widgets/windowshape.h"

#include <QApplication>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

#include <algorithm>

namespace {

// Transparent band around the body, where the drop shadow shows.
constexpr int kShadowBand = 15;
// The top arrow is 10 pixels high and needs this much room above the body.
constexpr int kTopArrowBand = 25;
constexpr int kArrowWidth = 15;
constexpr int kArrowTip = 7;  // tip x relative to the arrow's left foot
constexpr qreal kBodyRadius = 5.0;

// The pop-up windows (popUpAt) shown and not hidden since, in the order they showed.
QList<ArrowWidget *> &shownPopups()
{
    static QList<ArrowWidget *> popups;
    return popups;
}

}  // namespace

ArrowWidget::ArrowWidget(int arrowMode, QWidget *parent) : QDialog(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // Shown as a tip it lies over other controls (the keys above a hovered key): the
    // pointer's clicks go through it to them, a click meant for a control is never
    // swallowed by a tip.
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput);
    // The body and its content stay fully opaque: a window opacity below one lets a
    // compositor show the window underneath through the tip's text. Only the margin
    // around the body is see-through (the shadow band).
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(0, 0);
    shadow->setColor(Qt::gray);
    shadow->setBlurRadius(15);
    setGraphicsEffect(shadow);
    installEventFilter(this);
    m_arrowMode = arrowMode;
    WindowShape::follow(this, [this](const QSize &size) { return outline(m_arrowMode, size, drawnArrowX()); });
    m_backgroundColor = colorFromThemeText(DDataManager::getInstance()->getThemeColorInfo().AllBgColor);
}

ArrowWidget::~ArrowWidget()
{
    shownPopups().removeAll(this);
}

QColor ArrowWidget::colorFromThemeText(const QString &text)
{
    auto channel = [&text](int i) { return qBound(0, text.section(QLatin1Char(','), i, i).trimmed().toInt(), 255); };
    return QColor(channel(0), channel(1), channel(2), 255);
}

QString ArrowWidget::tipTextOnBubble(const QWidget *content, const QString &wanted)
{
    const ArrowWidget *bubble = nullptr;
    for (const QWidget *w = content; w && !bubble; w = w->parentWidget())
        bubble = qobject_cast<const ArrowWidget *>(w);
    if (!bubble)
        return wanted;
    const QColor text = colorFromThemeText(wanted);
    const QColor readable = ReadableColour::on(bubble->backgroundColor(), text, ReadableColour::kDrawnTextContrast);
    return readable == text ? wanted : ReadableColour::sheetText(readable);
}

void ArrowWidget::setCenterWidget(QWidget *content)
{
    auto *box = qobject_cast<QHBoxLayout *>(layout());
    if (!box) {
        box = new QHBoxLayout(this);
        box->setSpacing(0);
        const int top = m_arrowMode == ArrowTop ? kTopArrowBand : kShadowBand;
        box->setContentsMargins(kShadowBand, top, kShadowBand, kShadowBand);
    } else if (m_content && m_content != content) {
        // A second content replaces the first; the owner still owns the old one.
        box->removeWidget(m_content);
        m_content->hide();
    }
    m_content = content;
    box->addWidget(content);
    content->show();
}

void ArrowWidget::setBackgroundColor(int r, int g, int b)
{
    m_backgroundColor = QColor(qBound(0, r, 255), qBound(0, g, 255), qBound(0, b, 255), 255);
    update();
}

QPainterPath ArrowWidget::outline(int arrowMode, const QSize &size, int arrowX)
{
    const int w = size.width();
    const int h = size.height();
    QPainterPath path;
    QPolygonF arrow;
    if (arrowMode == ArrowTop) {
        path.addRoundedRect(QRectF(kShadowBand, kTopArrowBand, w - 2 * kShadowBand, h - kTopArrowBand - kShadowBand),
                            kBodyRadius, kBodyRadius);
        arrow << QPointF(arrowX, kTopArrowBand) << QPointF(arrowX + kArrowTip, kShadowBand)
              << QPointF(arrowX + kArrowWidth, kTopArrowBand);
    } else {
        path.addRoundedRect(QRectF(kShadowBand, kShadowBand, w - 2 * kShadowBand, h - 2 * kShadowBand), kBodyRadius,
                            kBodyRadius);
        if (arrowMode == ArrowBottom)
            arrow << QPointF(arrowX, h - kShadowBand) << QPointF(arrowX + kArrowTip, h)
                  << QPointF(arrowX + kArrowWidth, h - kShadowBand);
    }
    if (!arrow.isEmpty()) {
        QPainterPath triangle;
        triangle.addPolygon(arrow);
        triangle.closeSubpath();
        path = path.united(triangle);
    }
    return path;
}

void ArrowWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_backgroundColor);
    painter.drawPath(outline(m_arrowMode, size(), drawnArrowX()));
}

int ArrowWidget::drawnArrowX() const
{
    return qBound(kShadowBand, m_arrowX + m_arrowShift, qMax(kShadowBand, width() - kShadowBand - kArrowWidth));
}

QPoint ArrowWidget::fittedTopLeft(const QPoint &wanted, const QSize &size, const QRect &area)
{
    if (!area.isValid())
        return wanted;
    const int x = qMax(area.left(), qMin(wanted.x(), area.right() + 1 - size.width()));
    const int y = qMax(area.top(), qMin(wanted.y(), area.bottom() + 1 - size.height()));
    return QPoint(x, y);
}

void ArrowWidget::keepOnScreen()
{
    const QPoint wanted = pos() + QPoint(m_arrowShift, 0);
    const QPoint centre = wanted + QPoint(width() / 2, height() / 2);
    QScreen *screen = QGuiApplication::screenAt(centre);
    if (!screen)
        screen = QGuiApplication::screenAt(wanted);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QPoint fitted = fittedTopLeft(wanted, size(), screen->availableGeometry());
    m_arrowShift = wanted.x() - fitted.x();
    if (fitted != pos())
        move(fitted);
}

void ArrowWidget::moveOnScreen(const QPoint &globalTopLeft)
{
    const int shift = m_arrowShift;
    m_arrowShift = 0;
    move(globalTopLeft);
    if (!isVisible())
        return;  // its showing keeps it on screen
    keepOnScreen();
    if (m_arrowShift != shift) {
        update();
        WindowShape::update(this);  // the arrow moved with the body
    }
}

bool ArrowWidget::anyPopupOpen()
{
    const QList<ArrowWidget *> &popups = shownPopups();
    return std::any_of(popups.begin(), popups.end(),
                       [](const ArrowWidget *popup) { return popup->isVisible() && popup->isPopupWindow(); });
}

bool ArrowWidget::closeOpenPopups()
{
    bool closed = false;
    // The last opened first: closing one may hide others (what it opened).
    const QList<QPointer<ArrowWidget>> popups = [] {
        QList<QPointer<ArrowWidget>> list;
        for (ArrowWidget *popup : shownPopups())
            list.prepend(popup);
        return list;
    }();
    for (const QPointer<ArrowWidget> &popup : popups) {
        if (!popup || !popup->isVisible() || !popup->isPopupWindow())
            continue;
        popup->m_pressedOutside = true;
        popup->closeAsDeactivated();
        closed = true;
    }
    return closed;
}

bool ArrowWidget::compositorPlacesPopups()
{
    return WindowPlace::onWaylandPlatform();
}

void ArrowWidget::popUpAt(const QPoint &globalTopLeft)
{
    if (!isPopupWindow()) {
        const bool wasVisible = isVisible();
        m_nativePopup = compositorPlacesPopups();
        if (m_nativePopup) {
            // A Wayland window places no window of its own: only a pop-up of its window
            // is put where asked, beside its control, and the compositor closes it on a
            // click anywhere else. Qt makes a Qt::Popup one of those.
            setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
        } else {
            // A tool window, not a Qt::Popup: the accessibility bridge lists every
            // top-level window but pop-ups, so only this way a screen reader finds
            // the controls. Losing the focus to a click outside closes it as such a
            // click closes a pop-up (see eventFilter). The window manager is left out,
            // as it is for a pop-up: it lies where it is put (a window manager of a
            // Wayland desktop's Xwayland put it anywhere), and takes the focus from the
            // program itself, so that no busy window manager hands that back to the
            // window it came from.
            setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint
                           | Qt::X11BypassWindowManagerHint);
            // Sees the clicks that reach the program's other windows (see eventFilter).
            qApp->installEventFilter(this);
        }
        m_takesInput = true;
        setAttribute(Qt::WA_TranslucentBackground);
        if (wasVisible)
            hide();
    }
    m_arrowShift = 0;
    move(globalTopLeft);
    show();
    WindowActivation::activate(this);
}

void ArrowWidget::setVisible(bool visible)
{
    // Left out of the window manager's hands, the pop-up gives the focus it holds back
    // to the window it came from as it closes (the window manager would have).
    QWidget *opener = parentWidget() ? parentWidget()->window() : nullptr;
    const bool handBack = !visible && isVisible() && m_takesInput && !m_nativePopup && opener && windowHandle()
        && QGuiApplication::focusWindow() == windowHandle();
    QDialog::setVisible(visible);
    if (handBack && opener->isVisible())
        WindowActivation::activate(opener);
}

void ArrowWidget::showEvent(QShowEvent *event)
{
    // The owner's move() placed the pop-up next to its control; that spot may be
    // partly off the screen on a small display.
    if (!event->spontaneous()) {
        m_arrowShift = 0;
        keepOnScreen();
        m_closingReported = false;
        m_pressedOutside = false;
        m_keptOpen = false;
        m_handBacks = 0;
        m_hadActivation = false;
    }
    keepTextsReadable();
    QDialog::showEvent(event);
    WindowShape::update(this);  // the arrow may have moved to keep the pop-up on screen
    if (m_takesInput && !shownPopups().contains(this))
        shownPopups().append(this);
}

void ArrowWidget::hideEvent(QHideEvent *event)
{
    if (!event->spontaneous())
        shownPopups().removeAll(this);
    QDialog::hideEvent(event);
}

namespace {

constexpr double kThinTextContrast = 9.0;

}  // namespace

void ArrowWidget::keepTextsReadable()
{
    // Contents drawn for a dark bubble carry light texts; on a light theme's bubble
    // each is moved just far enough to read against what is drawn behind it (the
    // bubble, or a panel of the content's own). A label's own sheet wins over the
    // content's, so the colour goes there, after what it already says.
    const QList<QLabel *> labels = findChildren<QLabel *>();
    if (labels.isEmpty())
        return;
    const QImage drawn = grab().toImage();
    for (QLabel *label : labels) {
        label->ensurePolished();
        const QColor text = label->palette().color(label->foregroundRole());
        const QPoint corner = label->mapTo(this, QPoint(1, 1)) * drawn.devicePixelRatio();
        QColor behind = drawn.valid(corner) ? drawn.pixelColor(corner) : m_backgroundColor;
        // Where the content leaves the pop-up clear, the bubble shows.
        if (behind.alpha() < 255)
            behind = m_backgroundColor;
        // A thin weight leaves few of its pixels at the full colour: its colour aims higher.
        const bool thin = label->font().weight() < QFont::Normal;
        if (ReadableColour::contrast(behind, text) >= (thin ? kThinTextContrast : ReadableColour::kTextContrast))
            continue;
        // Help texts are small and thin: few of their pixels reach the full colour.
        const QColor readable = ReadableColour::on(behind, text, kThinTextContrast);
        const QString sheet = label->styleSheet();
        QString colour = QStringLiteral("color: rgb(%1);").arg(ReadableColour::sheetText(readable));
        // On a mid-tone bubble (the Blue theme's) not even white reaches that: a hairline
        // weight leaves too few pixels at the full colour, so the text takes a normal one.
        if (ReadableColour::contrast(behind, readable) < kThinTextContrast && label->font().weight() < QFont::Normal)
            colour += QStringLiteral(" font-weight: normal;");
        label->setStyleSheet(sheet.contains(QLatin1Char('{')) ? sheet + QStringLiteral(" QLabel{%1}").arg(colour)
                                                              : sheet
                                     + (sheet.trimmed().isEmpty() || sheet.trimmed().endsWith(QLatin1Char(';'))
                                            ? QString()
                                            : QStringLiteral(";"))
                                     + colour);
    }
}

void ArrowWidget::reject()
{
    // A pop-up window closes itself through here: Escape, and the close() that a
    // click outside it brings. Its owner hears of it once per showing; the owner's
    // own hide() is not reported back to it.
    const bool wasShown = isVisible();
    QDialog::reject();
    if (wasShown && !isVisible() && isPopupWindow() && !m_closingReported) {
        m_closingReported = true;
        emit sigArrowWidgetHide();
    }
}

void ArrowWidget::closeAsDeactivated()
{
    // Only a shown pop-up reports hiding, so owners hear of each closing once.
    hide();
    if (!m_closingReported) {
        m_closingReported = true;
        emit sigArrowWidgetHide();
    }
}

namespace {

// A window manager that hands the activation back to the window a pop-up came from
// without a click is answered this often per showing, so that the two never trade
// the activation for good.
constexpr int kMaxHandBacks = 5;

enum class FocusHolder
{
    Unknown,      // the server cannot be asked (not X11)
    NoWindow,     // no program's window: none, the root, or following the pointer
    ThisProgram,  // one of this program's windows
    AnotherProgram
};

// Who has the keyboard focus now, as the server has it, whatever focus events Qt
// has still to hear of; `focus` is its native window.
FocusHolder focusHolder(quintptr &focus)
{
    focus = 0;
    if (!WindowPlace::inputFocus(&focus))
        return FocusHolder::Unknown;
    if (!focus)
        return FocusHolder::NoWindow;
    const QWindowList windows = QGuiApplication::allWindows();
    for (const QWindow *window : windows)
        if (window->handle() && window->winId() == focus)
            return FocusHolder::ThisProgram;
    return FocusHolder::AnotherProgram;
}

}  // namespace

bool ArrowWidget::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // A pop-up the compositor placed is closed by the compositor and Qt.
    if (m_nativePopup)
        return QDialog::eventFilter(watched, event);
    if (m_takesInput && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) && isVisible()
        && watched->isWidgetType() && isOutside(static_cast<QWidget *>(watched)->window())) {
        // A click on another of the program's windows closes it at once: a window
        // manager left out of the pop-up (and one that sees that window active still)
        // moves no focus for such a click, and the pop-up would hear of no deactivation.
        m_pressedOutside = true;
        closeAsDeactivated();
    }
    if (watched == this && (type == QEvent::WindowActivate || type == QEvent::ActivationChange)
        && QApplication::activeWindow() == this)
        m_hadActivation = true;
    if (watched == this && type == QEvent::WindowDeactivate && isVisible()) {
        if (!m_takesInput || m_pressedOutside || !staysOnDeactivation())
            closeAsDeactivated();
    }
    return QDialog::eventFilter(watched, event);
}

bool ArrowWidget::isOutside(const QWidget *window) const
{
    // Neither the pop-up nor what it opened (a drop-down's list, a question) is outside.
    if (window == this || window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip)
        return false;
    for (const QWidget *up = window->parentWidget(); up; up = up->parentWidget())
        if (up == this)
            return false;
    return true;
}

bool ArrowWidget::staysOnDeactivation()
{
    // Before the window manager hands the new pop-up the activation, the window it was
    // opened from may lose its own (the key capture's grab, a busy machine), and a tool
    // window shares its opener's: that deactivation reaches the pop-up too, which has
    // lost nothing yet and stays.
    if (!m_hadActivation)
        return true;
    // Only a click closes a pop-up. A click on another of this program's windows reaches
    // eventFilter as a press; one on another program's window moves the server's focus
    // there (or, on some desktops, to no window). A focus the server still keeps on this
    // program's windows is no click elsewhere, whatever Qt heard meanwhile and in
    // whatever order: Qt giving up on a focus a keyboard grab held a moment (the key
    // capture's own, another program's), or a busy window manager handing the
    // activation back to the window the pop-up came from, once or more.
    const QWidget *now = QApplication::activeWindow();
    quintptr focus = 0;
    switch (focusHolder(focus)) {
    case FocusHolder::AnotherProgram:
    case FocusHolder::NoWindow: return false;
    case FocusHolder::ThisProgram:
        m_keptOpen = true;
        // Where the server keeps the focus here, Qt hears of it again by itself.
        // The window manager timed its move by its own clock, which Qt's request for
        // the focus, timed by the last event Qt saw, may be older than: asked now.
        if (focus != internalWinId() && m_handBacks < kMaxHandBacks) {
            ++m_handBacks;
            if (!WindowPlace::giveInputFocus(internalWinId()))
                WindowActivation::activate(this);
        }
        return true;
    case FocusHolder::Unknown: break;
    }
    // Without a server to ask: a hand-back without a click is undone once per showing.
    if (now && now != this && !m_keptOpen) {
        m_keptOpen = true;
        WindowActivation::activate(this);
        return true;
    }
    return false;
}

void ArrowWidget::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && isPopupWindow() && isVisible())
        emit sigArrowWidgetEscape();
    QDialog::keyPressEvent(event);
}

bool ArrowWidget::focusNextPrevChild(bool next)
{
    if (m_tabLeaves && isPopupWindow() && isVisible()) {
        emit sigArrowWidgetTab(next);
        return true;
    }
    return QDialog::focusNextPrevChild(next);
}

void ArrowWidget::enterEvent(QEvent *event)
{
    emit sigArrowWidgetMouseEnter();
    QWidget::enterEvent(event);
}

void ArrowWidget::leaveEvent(QEvent *event)
{
    emit sigArrowWidgetMouseLeave();
    QWidget::leaveEvent(event);
}
