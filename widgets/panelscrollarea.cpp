#include "widgets/panelscrollarea.h"

#include "appcore/themecolorinfo.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QScrollBar>

namespace {

// Room kept above and below a control scrolled into view: its focus ring may lie
// just outside it.
constexpr int kViewMargin = 4;

}  // namespace

PanelScrollArea::PanelScrollArea(QWidget *panel, QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidget(panel);
    // The panel's own background shows through, as it did without the area.
    setStyleSheet(QStringLiteral("PanelScrollArea{ background: transparent; border: none; }"));
    viewport()->setAutoFillBackground(false);
    panel->setAutoFillBackground(false);
    // Its contents change its height (texts, a language, controls shown or hidden).
    panel->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        // Not for a press: what the pointer clicks stays under it.
        if (now && widget() && widget()->isAncestorOf(now) && QGuiApplication::mouseButtons() == Qt::NoButton)
            keepInView(now);
    });
}

int PanelScrollArea::neededHeight(int width) const
{
    const QWidget *panel = widget();
    int needed = panel->minimumSizeHint().height();
    const QLayout *layout = panel->layout();
    if (layout && layout->hasHeightForWidth()) {
        const QMargins margins = panel->contentsMargins();
        needed = layout->minimumHeightForWidth(width - margins.left() - margins.right()) + margins.top()
            + margins.bottom();
    }
    return qMax(needed, panel->minimumHeight());
}

QSize PanelScrollArea::minimumSizeHint() const
{
    const QSize least = QScrollArea::minimumSizeHint();
    if (!widget())
        return least;
    const int bar = verticalScrollBar()->sizeHint().width();
    return QSize(qMax(least.width(), widget()->minimumSizeHint().width() + bar), least.height());
}

void PanelScrollArea::fitPanel()
{
    // As wide as the view, as the panel was in its place before: only its height
    // is kept whole, and scrolls.
    QWidget *panel = widget();
    if (!panel)
        return;
    const int width = viewport()->width();
    const QSize size(width, qMax(viewport()->height(), neededHeight(width)));
    if (panel->size() != size)
        panel->resize(size);
}

bool PanelScrollArea::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        fitPanel();
    return QScrollArea::eventFilter(watched, event);
}

bool PanelScrollArea::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::Resize)
        fitPanel();
    return QScrollArea::viewportEvent(event);
}

void PanelScrollArea::keepInView(QWidget *control)
{
    // Up and down only: the panel never reaches out to the side.
    QScrollBar *bar = verticalScrollBar();
    const int top = control->mapTo(widget(), QPoint(0, 0)).y() - kViewMargin;
    const int bottom = top + control->height() + 2 * kViewMargin;
    const int room = viewport()->height();
    if (bottom > bar->value() + room)
        bar->setValue(bottom - room);
    if (top < bar->value())
        bar->setValue(top);
}

void PanelScrollArea::applyTheme(const ThemeColorInfo &theme)
{
    verticalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:vertical{ width: 4px; background: transparent; margin: 3px 0px 3px 0px; }"
                       "QScrollBar::handle:vertical{ background: rgb(%1); min-height: 20px; border-radius: 2px; }"
                       "QScrollBar::handle:vertical:hover{ background: rgb(%2); }"
                       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{ height: 0px; }"
                       "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical"
                       "{ background: rgb(%3); border-radius: 2px; }")
            .arg(theme.AllScrollBarColorDef, theme.AllScrollBarColorHover, theme.AllScrollBgColor));
}
