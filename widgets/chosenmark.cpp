#include "widgets/chosenmark.h"

#include "appcore/themecolorinfo.h"
#include "widgets/accessiblecontrols.h"
#include "widgets/arrowwidget.h"
#include "widgets/readablecolour.h"
#include "widgets/themeicons.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>

namespace {

// Thin and small: aimed above the 3:1 a mark needs, as a theme's translucent panels
// shift the surface a little.
constexpr double kMarkAim = ReadableColour::kTextContrast;

QColor &accent()
{
    static QColor colour(255, 120, 0);
    return colour;
}

class MarkGiver : public QObject
{
public:
    explicit MarkGiver(QObject *parent) : QObject(parent) { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *button = qobject_cast<QAbstractButton *>(watched);
            // Radio buttons and check boxes show their state by their own mark.
            if (button && button->isCheckable() && !qobject_cast<QRadioButton *>(button)
                && !qobject_cast<QCheckBox *>(button))
                ChosenMark::attach(button);
        }
        return QObject::eventFilter(watched, event);
    }
};

QPointer<MarkGiver> &giverRef()
{
    static QPointer<MarkGiver> giver;
    return giver;
}

}  // namespace

void ChosenMark::installEverywhere()
{
    if (giverRef() || !qApp)
        return;
    giverRef() = new MarkGiver(qApp);
    qApp->installEventFilter(giverRef());
}

void ChosenMark::setTheme(const ThemeColorInfo &theme)
{
    const QVector<QColor> surfaces = ThemeIcons::backgroundsOf(theme);
    QColor wanted = ArrowWidget::colorFromThemeText(theme.TextCheckedColor);
    // Toward black on light surfaces (white on dark ones) keeps what the others reached.
    for (int round = 0; round < 2; ++round)
        for (const QColor &surface : surfaces)
            wanted = ReadableColour::on(surface, wanted, kMarkAim);
    accent() = wanted;
    for (QWidget *window : QApplication::topLevelWidgets())
        for (ChosenMark *mark : window->findChildren<ChosenMark *>())
            mark->update();
}

QColor ChosenMark::colour()
{
    return accent();
}

ChosenMark *ChosenMark::attach(QAbstractButton *button)
{
    if (ChosenMark *existing = of(button))
        return existing;
    return new ChosenMark(button);
}

ChosenMark *ChosenMark::of(const QWidget *button)
{
    return button ? button->findChild<ChosenMark *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

bool ChosenMark::chosen(const QAbstractButton *button)
{
    if (!button || !button->isCheckable() || !button->isChecked() || button->property(kOwnLookProperty).toBool())
        return false;
    return button->autoExclusive() || (button->group() && button->group()->exclusive());
}

ChosenMark::ChosenMark(QAbstractButton *button) : QWidget(button)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    AccessibleControls::hideFromTree(this);
    button->installEventFilter(this);
    // The check may change with the button's signals blocked: the mark reads it as it paints.
    connect(button, &QAbstractButton::toggled, this, qOverload<>(&QWidget::update));
    follow();
}

void ChosenMark::follow()
{
    auto *button = static_cast<QAbstractButton *>(parentWidget());
    // A button no higher than its line of text would have the bar on the letters'
    // descenders: it grows just enough for a gap between them (the text stays centred).
    if (!button->text().isEmpty() && !button->property(kOwnLookProperty).toBool()
        && (button->autoExclusive() || (button->group() && button->group()->exclusive()))) {
        const int needed = button->fontMetrics().height() + 2 * (kThickness + kGapToText);
        if (button->minimumHeight() < needed && button->height() < needed && button->maximumHeight() >= needed)
            button->setMinimumHeight(needed);
    }
    setGeometry(0, button->height() - kThickness, button->width(), kThickness);
    show();
    raise();
}

bool ChosenMark::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        follow();
    return QWidget::eventFilter(watched, event);
}

void ChosenMark::paintEvent(QPaintEvent *)
{
    if (!chosen(static_cast<QAbstractButton *>(parentWidget())))
        return;
    QPainter p(this);
    p.fillRect(rect(), accent());
}
