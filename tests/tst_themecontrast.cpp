// Readable texts in every theme: the main window with two keyboards is taken through
// every screen (tabs, function pages, dialogs, question boxes, tips, menus and the
// open drop-down lists), and every label, button, field, closed drop-down, list
// item and toast shown is measured from the drawn pixels: each text pixel against
// the pixel drawn there without the text. Icons of icon-only buttons and radio buttons' marks are measured against
// what lies behind them and an unselected one must be hollow. Drop-down lists also
// stay on the screen and show their selected item apart; fields, boxed text buttons and bordered
// groups stand out by their outline. Also the contrast arithmetic the pages use
// to pick text colours that read.
#include "advancedkeys/seniorkeys.h"
#include "app/dapplication.h"
#include "app/dmainwidget.h"
#include "appcore/ddatamanager.h"
#include "keyboardview/keytippopup.h"
#include "macros/dmacroeventview.h"
#include "macros/macroeventmodel.h"
#include "magnetic/dsensitivityshowwidget.h"
#include "magnetic/dtriggersettingpage.h"
#include "sdk/tavrixxml.h"
#include "support/mainwindowrig.h"
#include "support/screenwalk.h"
#include "support/testmain.h"
#include "support/walksample.h"
#include "widgets/arrowwidget.h"
#include "widgets/cbnotice.h"
#include "widgets/focusring.h"
#include "widgets/readablecolour.h"
#include "widgets/slidercustomwidget.h"
#include "widgets/themeicons.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFrame>
#include <QGraphicsEffect>
#include <QGraphicsOpacityEffect>
#include <QGroupBox>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {

const char *const kThemeNames[] = {"Black", "Light", "Blue", "Pink", "Other"};

// One row per theme the settings file can select.
void addThemeRows()
{
    QTest::addColumn<int>("theme");
    for (int i = 0; i < 5; ++i)
        QTest::newRow(kThemeNames[i]) << i;
}

struct Measured
{
    QColor background;
    QColor text;
    int textPixels = 0;
    double ratio = 21.0;
    // Of the text's pixels, those that reach a mark's contrast.
    int markPixels = 0;
};

// The text's pixels are those the text changes. Each is measured against the pixel
// drawn there without the text; the text reads when a fair share of its pixels (not
// only a few that happen to fall on a darker edge) reach the ratio. Edge pixels
// blend toward the background and are the share that may fall short.
Measured measureDifference(const QImage &with, const QImage &without)
{
    struct Pixel
    {
        double ratio;
        QRgb text, background;
    };
    QVector<Pixel> pixels;
    const int w = qMin(with.width(), without.width());
    const int h = qMin(with.height(), without.height());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb a = with.pixel(x, y) | 0xff000000u;
            const QRgb b = without.pixel(x, y) | 0xff000000u;
            if (a != b)
                pixels.append({ReadableColour::contrast(QColor(a), QColor(b)), a, b});
        }
    Measured m;
    m.textPixels = pixels.size();
    if (pixels.isEmpty())
        return m;
    m.markPixels = int(std::count_if(pixels.cbegin(), pixels.cend(),
                                     [](const Pixel &p) { return p.ratio >= ReadableColour::kMarkContrast; }));
    std::sort(pixels.begin(), pixels.end(), [](const Pixel &l, const Pixel &r) { return l.ratio > r.ratio; });
    // The ratio at least a few pixels and one in fifty reach.
    const int share = qMin(pixels.size() - 1, qMax(3, pixels.size() / 50));
    const Pixel &p = pixels.at(share);
    m.ratio = p.ratio;
    m.text = QColor(p.text);
    m.background = QColor(p.background);
    return m;
}

// For an item a model will not blank: the most common colour of the item's rectangle
// is its background, the text the colour farthest from it that a few pixels have.
Measured measureItem(const QImage &image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    Measured m;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            m.background = QColor(it.key());
        }
    double farthest = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double ratio = ReadableColour::contrast(m.background, QColor(it.key()));
        if (it.value() >= 4 && ratio > farthest) {
            farthest = ratio;
            m.text = QColor(it.key());
        }
        if (ratio > 1.5)
            m.textPixels += it.value();
    }
    m.ratio = farthest;
    return m;
}

QString screenshotDir()
{
    const QString dir = QCoreApplication::applicationDirPath() + "/screenshots/contrast";
    QDir().mkpath(dir);
    return dir;
}

QByteArray imageKey(const QImage &image)
{
    return QCryptographicHash::hash(
        QByteArray::fromRawData(reinterpret_cast<const char *>(image.constBits()), int(image.sizeInBytes())),
        QCryptographicHash::Md5);
}

// Virtual keyboard captions of hairline marks alone: too few of their pixels reach
// their colour for the measure, whatever the colour.
bool hairlineCaption(QWidget *w)
{
    static const QSet<QString> captions {"' \"", ";:", "`~", "-_", "\\"};
    return w->inherits("SoftKeyboardButCustom") && captions.contains(w->property("text").toString());
}

// A window another window keeps modal over it is dimmed and out of use meanwhile.
bool coveredByModal(QWidget *window, const QList<QWidget *> &shown)
{
    for (QWidget *other : shown)
        if (other != window && other->windowModality() != Qt::NonModal && other->parentWidget()
            && other->parentWidget()->window() == window)
            return true;
    return false;
}

// Texts drawn in one theme and what they measured, walked screen by screen.
class TextCheck
{
public:
    explicit TextCheck(const QString &theme) : m_theme(theme) { }

    void screen(const QString &where)
    {
        settleLayouts();
        const QList<QWidget *> shown = ScreenWalk::shownWindows();
        const int before = m_problems.size();
        for (QWidget *window : shown) {
            if (coveredByModal(window, shown))
                continue;
            if (window->inherits("QComboBoxPrivateContainer"))
                dropDown(window, where);
            QList<QWidget *> widgets = window->findChildren<QWidget *>();
            widgets.prepend(window);
            for (QWidget *w : qAsConst(widgets))
                if (w->isVisible() && !w->visibleRegion().isEmpty())
                    widget(w, where);
        }
        // The screens where a text first fell short, to look at.
        if (m_problems.size() > before)
            QGuiApplication::primaryScreen()->grabWindow(0).save(
                QStringLiteral("%1/%2-%3.png").arg(screenshotDir(), m_theme, where));
    }

    QStringList problems() const { return m_problems.values(); }
    int measured() const { return m_measured; }
    QMap<QString, int> kinds() const { return m_kinds; }

private:
    // Where every shown widget lies, to tell when the layouts have settled.
    static QVector<QRect> placesShown()
    {
        QVector<QRect> places;
        for (QWidget *window : ScreenWalk::shownWindows())
            for (QWidget *w : window->findChildren<QWidget *>())
                if (w->isVisible())
                    places << QRect(w->mapTo(window, QPoint(0, 0)), w->size());
        return places;
    }

    // A page that fills in part of its content a moment after it opens (the advanced
    // keys' list of all keys) may have done so during the walk's last round of
    // events, its new controls not yet laid out or shown: stacked on each other, a
    // caption shows only a sliver beside the control over it. Measured once every
    // place stays put; on a busy machine that takes more rounds, never a longer wait.
    static void settleLayouts()
    {
        QVector<QRect> before = placesShown();
        for (int round = 0; round < 50; ++round) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            const QVector<QRect> now = placesShown();
            if (now == before)
                return;
            before = now;
        }
    }

    // The part of w shown, in its window's coordinates.
    static QRect shownRect(QWidget *w)
    {
        const QRect part = w->visibleRegion().boundingRect();
        return QRect(w->mapTo(w->window(), part.topLeft()), part.size());
    }

    static QImage grab(QWidget *w, const QRect &inWindow)
    {
        return w->window()->grab(inWindow).toImage().convertToFormat(QImage::Format_RGB32);
    }

    // What lies behind w at the same place: w drawn fully transparent.
    static QImage grabBehind(QWidget *w, const QRect &inWindow)
    {
        auto *hidden = new QGraphicsOpacityEffect;
        hidden->setOpacity(0.0);
        w->setGraphicsEffect(hidden);
        const QImage behind = grab(w, inWindow);
        w->setGraphicsEffect(nullptr);
        return behind;
    }

    void widget(QWidget *w, const QString &where)
    {
        // A plain frame drawing an icon (the record mark beside its caption).
        if (!qobject_cast<QAbstractButton *>(w) && w->property(ThemeIcons::kTintedProperty).toBool())
            icon(w, where);
        if (hasOutline(w))
            outline(w, where);
        if (auto *slider = qobject_cast<QSlider *>(w); slider && slider->orientation() == Qt::Horizontal)
            sliderTrack(w, w->height() / 2, where);
        else if (auto *stepped = qobject_cast<sliderCustomWidget *>(w)) {
            sliderTrack(w, stepped->lineY(), where);
            sliderHandle(stepped, where);
        }
        sheetPictures(w, where);
        disabledLook(w, where);
        focusMark(w, where);
        if (auto *choice = qobject_cast<QAbstractButton *>(w))
            chosenLook(choice, where);
        if (auto *label = qobject_cast<QLabel *>(w)) {
            if (!label->pixmap(Qt::ReturnByValue).isNull() || label->movie() || label->text().trimmed().isEmpty())
                return;
            const QString text = label->text();
            measure(
                w, where, text, [label] { label->setText(QString()); }, [label, text] { label->setText(text); });
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            if (auto *radio = qobject_cast<QRadioButton *>(button))
                radioMark(radio, where);
            // A small button drawn by a picture alone is an icon, whether it came to be
            // tinted or not (a caption left under it keeps it from being tinted).
            if (button->property(ThemeIcons::kTintedProperty).toBool()
                || button->property(ThemeIcons::kKeepProperty).toBool()
                || (button->width() <= 32 && button->height() <= 32
                    && button->styleSheet().contains(QLatin1String("border-image"))))
                icon(button, where);
            if (button->text().trimmed().isEmpty())
                return;
            if (auto *tool = qobject_cast<QToolButton *>(button);
                tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
                return;
            const QString text = button->text();
            measure(
                w, where, text, [button] { button->setText(QString()); }, [button, text] { button->setText(text); });
        } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            lineEdit(edit, where);
        } else if (auto *box = qobject_cast<QComboBox *>(w); box && !box->isEditable()) {
            closedBox(box, where);
        } else if (auto *view = qobject_cast<QAbstractItemView *>(w)) {
            items(view, where);
        } else if (auto *notice = qobject_cast<CbNotice *>(w)) {
            toast(notice, where);
        }
    }

    // A control that is off looks off: turned on for a moment, it draws visibly
    // otherwise (a widget that draws nothing looks the same either way).
    void disabledLook(QWidget *w, const QString &where)
    {
        if (w->isEnabled() || w->isWindow() || !w->parentWidget()->isEnabled())
            return;
        const QRect inWindow = shownRect(w);
        if (inWindow.size() != w->size() || underToast(w, inWindow))
            return;
        const QString what = describe(w) + " off";
        const QImage off = grab(w, inWindow);
        if (!firstTime(off, what))
            return;
        w->setEnabled(true);
        const QImage on = grab(w, inWindow);
        w->setEnabled(false);
        const Measured m = measureDifference(on, off);
        const bool blank = std::all_of(reinterpret_cast<const QRgb *>(on.constBits()),
                                       reinterpret_cast<const QRgb *>(on.constBits()) + on.width() * on.height(),
                                       [&on](QRgb p) { return p == on.pixel(0, 0); });
        if (blank)
            return;
        ++m_measured;
        ++m_kinds[QStringLiteral("controls off")];
        if ((m.textPixels < 8 || m.ratio < 1.3) && !m_problems.contains(what))
            m_problems.insert(what,
                              QStringLiteral("%1 | %2 | %3: looks as when on (%4 px change, %5:1)")
                                  .arg(m_theme, where, what)
                                  .arg(m.textPixels)
                                  .arg(m.ratio, 0, 'f', 2));
    }

    // A control a user reaches by Tab shows it has the focus: drawn focused (as by Tab)
    // and not, what changes stands 3:1 against what was there. The mark is looked for
    // in the window in use only, as focusing a control of another would activate it.
    void focusMark(QWidget *w, const QString &where)
    {
        if (!w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) || w->isWindow() || w->inherits("FocusRing")
            || w->window() != QApplication::activeWindow() || w->window()->inherits("QComboBoxPrivateContainer"))
            return;
        const QRect shown = shownRect(w);
        if (shown.size() != w->size() || underToast(w, shown))
            return;
        // A low control's ring goes round it, just outside its edges.
        const QRect inWindow = shown.adjusted(-3, -3, 3, 3) & w->window()->rect();
        const QString what = describe(w) + " focus mark";
        QWidget *before = QApplication::focusWidget();
        if (before == w)
            w->clearFocus();
        const QImage without = grab(w, inWindow);
        if (!firstTime(without, what)) {
            if (before == w)
                w->setFocus(Qt::OtherFocusReason);
            return;
        }
        w->setFocus(Qt::TabFocusReason);
        const bool focused = w->hasFocus();
        const QImage with = grab(w, inWindow);
        // The ring's own pixels, where it lies in the window.
        QImage focusedRing;
        QPoint ringAt;
        if (FocusRing *ring = FocusRing::of(w); ring && ring->isVisible()) {
            focusedRing = ring->grab().toImage().convertToFormat(QImage::Format_ARGB32);
            ringAt = ring->mapTo(w->window(), QPoint(0, 0));
        }
        if (before && before != w && before->isVisible())
            before->setFocus(Qt::OtherFocusReason);
        else if (before != w)
            w->clearFocus();
        if (!focused)
            return;
        const Measured m = measureDifference(with, without);
        ++m_measured;
        ++m_kinds[QStringLiteral("focus marks")];
        // A ring stands out along its length, not in a few scattered pixels: white dashes
        // over black on a light panel showed only their gaps. Its own pixels are measured
        // (a field's focus look changes its fill as well); a slider's ring is all that
        // its focus changes.
        int ringPixels = m.textPixels;
        int ringAtMark = m.markPixels;
        if (!qobject_cast<sliderCustomWidget *>(w)) {
            ringPixels = ringAtMark = 0;
            if (!focusedRing.isNull()) {
                for (int y = 0; y < focusedRing.height(); ++y)
                    for (int x = 0; x < focusedRing.width(); ++x) {
                        const QPoint at = ringAt + QPoint(x, y) - inWindow.topLeft();
                        if (qAlpha(focusedRing.pixel(x, y)) == 0 || !with.rect().contains(at))
                            continue;
                        ++ringPixels;
                        if (ReadableColour::contrast(QColor(with.pixel(at)), QColor(without.pixel(at)))
                            >= ReadableColour::kMarkContrast)
                            ++ringAtMark;
                    }
            }
        }
        const bool alongItsLength = 3 * ringAtMark >= ringPixels;
        if ((m.textPixels < 8 || m.ratio < ReadableColour::kMarkContrast || !alongItsLength)
            && !m_problems.contains(what))
            m_problems.insert(what,
                              QStringLiteral("%1 | %2 | %3: %4 px change, %5 on %6, %7:1, ring %8 of %9 px 3:1")
                                  .arg(m_theme, where, what)
                                  .arg(m.textPixels)
                                  .arg(m.text.name(), m.background.name())
                                  .arg(m.ratio, 0, 'f', 2)
                                  .arg(ringAtMark)
                                  .arg(ringPixels));
    }

    // The chosen one of a row where one is chosen at a time (a tab, a function type, a
    // layer) stands 3:1 apart from how it looks not chosen. The check is taken off
    // with the row's signals held, so nothing the row drives moves meanwhile.
    void chosenLook(QAbstractButton *button, const QString &where)
    {
        QButtonGroup *group = button->group();
        const bool exclusive = button->autoExclusive() || (group && group->exclusive());
        if (!button->isEnabled() || !button->isCheckable() || !button->isChecked() || !exclusive
            || qobject_cast<QRadioButton *>(button) || qobject_cast<QCheckBox *>(button))
            return;
        const QRect inWindow = shownRect(button);
        if (inWindow.size() != button->size() || underToast(button, inWindow))
            return;
        const QString what = describe(button) + " chosen";
        const QImage with = grab(button, inWindow);
        if (!firstTime(with, what))
            return;
        QImage without;
        {
            const QSignalBlocker holdButton(button);
            const QSignalBlocker holdGroup(group);
            const bool autoExclusive = button->autoExclusive();
            if (group)
                group->setExclusive(false);
            button->setAutoExclusive(false);
            button->setChecked(false);
            without = grab(button, inWindow);
            button->setChecked(true);
            button->setAutoExclusive(autoExclusive);
            if (group)
                group->setExclusive(true);
        }
        const Measured m = measureDifference(with, without);
        ++m_measured;
        ++m_kinds[QStringLiteral("chosen looks")];
        if ((m.textPixels < 8 || m.ratio < ReadableColour::kMarkContrast) && !m_problems.contains(what))
            m_problems.insert(what,
                              QStringLiteral("%1 | %2 | %3: %4 px change, %5 against %6, %7:1")
                                  .arg(m_theme, where, what)
                                  .arg(m.textPixels)
                                  .arg(m.text.name(), m.background.name())
                                  .arg(m.ratio, 0, 'f', 2));
    }

    // A radio button's mark stands 3:1 against what lies behind it, and an unselected
    // choice is a hollow ring (its middle shows what is behind) while the selected
    // one is filled: the two never read alike.
    void radioMark(QRadioButton *radio, const QString &where)
    {
        if (!radio->isEnabled())
            return;
        QStyleOptionButton option;
        option.initFrom(radio);
        option.state |= radio->isChecked() ? QStyle::State_On : QStyle::State_Off;
        const QRect mark = radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio);
        const QRect inWindow = QRect(radio->mapTo(radio->window(), mark.topLeft()), mark.size()) & shownRect(radio);
        if (inWindow.width() < mark.width() || inWindow.height() < mark.height() || underToast(radio, inWindow))
            return;
        const QString what = describe(radio) + (radio->isChecked() ? " selected mark" : " unselected mark");
        const QImage with = grab(radio, inWindow);
        if (!firstTime(with, what))
            return;
        const QImage without = grabBehind(radio, inWindow);
        const Measured m = measureDifference(with, without);
        const QPoint middle = with.rect().center();
        const double fill = ReadableColour::contrast(QColor(with.pixel(middle)), QColor(without.pixel(middle)));
        ++m_measured;
        QString fault;
        if (m.textPixels < 4 || m.ratio < ReadableColour::kMarkContrast)
            fault = QStringLiteral("%1 on %2, %3:1").arg(m.text.name(), m.background.name()).arg(m.ratio, 0, 'f', 2);
        else if (!radio->isChecked() && fill > 1.1)
            fault = QStringLiteral("filled (%1 on %2), reads as selected")
                        .arg(QColor(with.pixel(middle)).name(), QColor(without.pixel(middle)).name());
        else if (radio->isChecked() && fill < ReadableColour::kMarkContrast)
            fault = QStringLiteral("not filled (%1 on %2, %3:1)")
                        .arg(QColor(with.pixel(middle)).name(), QColor(without.pixel(middle)).name())
                        .arg(fill, 0, 'f', 2);
        if (!fault.isEmpty() && !m_problems.contains(what))
            m_problems.insert(what, QStringLiteral("%1 | %2 | %3: %4").arg(m_theme, where, what, fault));
    }

    // A picture drawn on a control (icon, check mark, arrow), measured as the difference
    // between the control with it and without it: it stands 3:1 against what is behind.
    void recordPicture(const QImage &with, const QImage &without, const QString &what, const QString &where)
    {
        const Measured m = measureDifference(with, without);
        if (m.textPixels < 4)
            return;
        ++m_measured;
        ++m_kinds[QStringLiteral("control pictures")];
        if (m.ratio < ReadableColour::kMarkContrast && !m_problems.contains(what))
            m_problems.insert(what,
                              QStringLiteral("%1 | %2 | %3: %4 on %5, %6:1")
                                  .arg(m_theme, where, what, m.text.name(), m.background.name())
                                  .arg(m.ratio, 0, 'f', 2));
    }

    // A single-colour icon stands 3:1 against what lies behind its button. Only the
    // icon buttons are measured this way: painted content (lit keys, colour swatches)
    // is the user's choice of colour, not a control's outline.
    void icon(QWidget *button, const QString &where)
    {
        if (!button->isEnabled())
            return;
        const QRect inWindow = shownRect(button);
        if (inWindow.width() < button->width() || inWindow.height() < button->height() || underToast(button, inWindow))
            return;
        auto *checkable = qobject_cast<QAbstractButton *>(button);
        const QString what = describe(button)
            + (checkable && checkable->isCheckable() && checkable->isChecked() ? " checked icon" : " icon");
        const QImage with = grab(button, inWindow);
        if (!firstTime(with, what))
            return;
        const QImage without = grabBehind(button, inWindow);
        recordPicture(with, without, what, where);
    }

    // A slider shows where it lies by its track, the empty part and the filled one: along
    // the row through the track's middle, what the slider draws stands 3:1 against what
    // lies behind it, bar a few pixels (the rounded ends, the handle's edge), and it
    // spans most of the slider.
    void sliderTrack(QWidget *w, int row, const QString &where)
    {
        if (!w->isEnabled() || w->graphicsEffect())
            return;
        const QRect inWindow = shownRect(w);
        if (inWindow.size() != w->size() || row < 0 || row >= w->height() || underToast(w, inWindow))
            return;
        const QString what = describe(w) + " track";
        const QImage with = grab(w, inWindow);
        if (!firstTime(with, what))
            return;
        const QImage without = grabBehind(w, inWindow);
        QVector<double> ratios;
        for (int x = 0; x < qMin(with.width(), without.width()); ++x) {
            const QRgb drawn = with.pixel(x, row) | 0xff000000u;
            const QRgb behind = without.pixel(x, row) | 0xff000000u;
            ratios << (drawn == behind ? 1.0 : ReadableColour::contrast(QColor(drawn), QColor(behind)));
        }
        std::sort(ratios.begin(), ratios.end());
        // Half the row: a track spans nearly all of it, short of the margins.
        const double most = ratios.isEmpty() ? 1.0 : ratios.at(ratios.size() / 2);
        ++m_measured;
        ++m_kinds[QStringLiteral("slider tracks")];
        if (most < ReadableColour::kMarkContrast && !m_problems.contains(what))
            m_problems.insert(
                what,
                QStringLiteral("%1 | %2 | %3: %4:1 along its track").arg(m_theme, where, what).arg(most, 0, 'f', 2));
    }

    // A stepped slider's handle stands 3:1 against the track it sits on (its middle
    // against the track beside it) and against the panel round it (its edge).
    void sliderHandle(sliderCustomWidget *slider, const QString &where)
    {
        if (!slider->isEnabled())
            return;
        const QRect inWindow = shownRect(slider);
        if (inWindow.size() != slider->size() || underToast(slider, inWindow))
            return;
        const QString what = describe(slider) + " handle";
        const QImage with = grab(slider, inWindow);
        if (!firstTime(with, what))
            return;
        const QImage without = grabBehind(slider, inWindow);
        auto drawnX = [slider](int x) { return slider->isRightToLeft() ? slider->width() - 1 - x : x; };
        const int handleX = slider->handleX(), handleY = slider->handleY();
        const int clear = sliderCustomWidget::kHandleRadius + 4;
        const int besideX = handleX + clear < slider->lineEndX() ? handleX + clear : handleX - clear;
        const double onTrack = ReadableColour::contrast(QColor(with.pixel(drawnX(handleX), handleY)),
                                                        QColor(with.pixel(drawnX(besideX), slider->lineY())));
        double onPanel = 1.0;
        for (int up = sliderCustomWidget::kHandleRadius - 2; up <= sliderCustomWidget::kHandleRadius + 1; ++up) {
            const QPoint p(drawnX(handleX), handleY - up);
            onPanel = qMax(onPanel, ReadableColour::contrast(QColor(with.pixel(p)), QColor(without.pixel(p))));
        }
        ++m_measured;
        ++m_kinds[QStringLiteral("slider handles")];
        if (qMin(onTrack, onPanel) < ReadableColour::kMarkContrast && !m_problems.contains(what))
            m_problems.insert(what,
                              QStringLiteral("%1 | %2 | %3: %4:1 on its track, %5:1 on the panel")
                                  .arg(m_theme, where, what)
                                  .arg(onTrack, 0, 'f', 2)
                                  .arg(onPanel, 0, 'f', 2));
    }

    // Fields (and the boxes a user picks a key or a slot in) show where they are by
    // their outline, or by a fill that stands apart.
    static bool hasOutline(QWidget *w)
    {
        QWidget *parent = w->parentWidget();
        // The line edit inside an editable drop-down or a spin box is outlined by its owner.
        if (qobject_cast<QLineEdit *>(w))
            return !qobject_cast<QComboBox *>(parent) && !qobject_cast<QAbstractSpinBox *>(parent);
        if (qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QTextEdit *>(w)
            || qobject_cast<QPlainTextEdit *>(w) || w->inherits("DAllKeysItemKey"))
            return true;
        // The advanced keys' slots: boxes to pick a key in, and the boxes showing a key's slots in their list.
        if (qobject_cast<QLabel *>(w) && w->objectName().startsWith(QLatin1String("label_SeniorKey")))
            return true;
        auto *tool = qobject_cast<QToolButton *>(w);
        if (tool && tool->isCheckable() && !tool->text().trimmed().isEmpty() && tool->icon().isNull())
            return true;
        // A text button that draws a box shows where it is by its outline (or its fill);
        // one that draws its caption alone or on a fill (a tab, a link) is not measured.
        auto *push = qobject_cast<QPushButton *>(w);
        if (push && push->metaObject() == &QPushButton::staticMetaObject && !push->isCheckable()
            && !push->text().trimmed().isEmpty() && !push->property(ThemeIcons::kTintedProperty).toBool())
            return drawsBorder(w);
        // A frame a sheet gives a border all round groups the controls in it; frames that
        // only lay out, fill a panel, draw a separator line or keep the style's own panel
        // edge are not measured, nor a window's own frame (its edge, not a group).
        if ((w->metaObject() == &QFrame::staticMetaObject || qobject_cast<QGroupBox *>(w)) && !w->isWindow()
            && !w->parentWidget()->isWindow())
            return sheetGivesBorder(w) && drawsBorder(w);
        return false;
    }

    static bool sheetGivesBorder(QWidget *w)
    {
        if (w->objectName().isEmpty())
            return false;
        const QRegularExpression rule(QStringLiteral("#%1\\b[^{]*\\{[^}]*border(-width)?\\s*:\\s*[1-9]")
                                          .arg(QRegularExpression::escape(w->objectName())));
        for (QWidget *p = w; p; p = p->isWindow() ? nullptr : p->parentWidget())
            if (rule.match(p->styleSheet()).hasMatch())
                return true;
        return false;
    }

    // Whether w, painted alone (no children, nothing behind it), draws at the middle of
    // each of its four sides a line of one colour that is not its own fill (a picture or
    // a fill alone is no border).
    static bool drawsBorder(QWidget *w)
    {
        if (w->width() < 16 || w->height() < 16)
            return false;
        QImage alone(w->size(), QImage::Format_ARGB32_Premultiplied);
        alone.fill(Qt::transparent);
        w->render(&alone, QPoint(), QRegion(), QWidget::RenderFlags());
        const QRgb inside = alone.pixel(w->width() / 2, w->height() / 2);
        const QPoint middles[] = {{w->width() / 2, 0},
                                  {w->width() / 2, w->height() - 1},
                                  {0, w->height() / 2},
                                  {w->width() - 1, w->height() / 2}};
        const QRgb line = alone.pixel(middles[0]);
        return qAlpha(line) > 0 && line != inside
            && std::all_of(std::begin(middles), std::end(middles),
                           [&alone, line](const QPoint &p) { return alone.pixel(p) == line; });
    }

    // The edge a field draws stands 3:1 against what lies behind it, all round or, for
    // an underlined field that draws nothing else, along its bottom: at three points
    // about the middle of each side, the pixel of the outermost few that stands out most.
    void outline(QWidget *w, const QString &where)
    {
        if (!w->isEnabled() || w->graphicsEffect())
            return;
        const QRect inWindow = shownRect(w);
        if (inWindow.size() != w->size() || w->width() < 8 || w->height() < 8 || underToast(w, inWindow))
            return;
        const QString what = describe(w) + " outline";
        const QImage with = grab(w, inWindow);
        if (!firstTime(with, what))
            return;
        const QImage without = grabBehind(w, inWindow);
        struct Side
        {
            const char *name;
            QPoint start, along, inward;
            int length;
        };
        const int width = with.width(), height = with.height();
        const Side sides[] = {{"bottom", {0, height - 1}, {1, 0}, {0, -1}, width},
                              {"top", {0, 0}, {1, 0}, {0, 1}, width},
                              {"left", {0, 0}, {0, 1}, {1, 0}, height},
                              {"right", {width - 1, 0}, {0, 1}, {-1, 0}, height}};
        double ratios[4];
        QStringList measured;
        for (int i = 0; i < 4; ++i) {
            const Side &side = sides[i];
            ratios[i] = 21.0;
            // Points about the middle, clear of rounded corners on a small field.
            for (int eighth = 3; eighth <= 5; ++eighth) {
                const QPoint base = side.start + side.along * (side.length * eighth / 8);
                double strongest = 1.0;
                for (int depth = 0; depth < 4; ++depth) {
                    const QPoint p = base + side.inward * depth;
                    strongest
                        = qMax(strongest, ReadableColour::contrast(QColor(with.pixel(p)), QColor(without.pixel(p))));
                }
                ratios[i] = qMin(ratios[i], strongest);
            }
            measured << QStringLiteral("%1 %2:1").arg(QLatin1String(side.name)).arg(ratios[i], 0, 'f', 2);
        }
        ++m_measured;
        ++m_kinds[QStringLiteral("outlines")];
        const double mark = ReadableColour::kMarkContrast;
        const bool boxed = std::all_of(ratios, ratios + 4, [mark](double r) { return r >= mark; });
        const bool underlined
            = ratios[0] >= mark && std::all_of(ratios + 1, ratios + 4, [](double r) { return r < 1.2; });
        if (!boxed && !underlined && !m_problems.contains(what))
            m_problems.insert(
                what,
                QStringLiteral("%1 | %2 | %3: %4").arg(m_theme, where, what, measured.join(QStringLiteral(", "))));
    }

    // Pictures a sheet draws as parts of a control (a check box's mark, a drop-down's
    // arrow) stand 3:1 against what lies behind them: the control is drawn once with
    // them and once with clear pictures of the same size in their place.
    void sheetPictures(QWidget *w, const QString &where)
    {
        if ((!qobject_cast<QCheckBox *>(w) && !qobject_cast<QComboBox *>(w) && !qobject_cast<QAbstractSpinBox *>(w))
            || !w->isEnabled())
            return;
        static const QRegularExpression part(
            QStringLiteral("(?<![-\\w])image\\s*:\\s*url\\(\\s*[\"']?([^)\"']+)[\"']?\\s*\\)"));
        struct Holder
        {
            QWidget *widget;
            QString sheet;
            QVariant original, tinted;
        };
        QVector<Holder> holders;
        for (QWidget *p = w; p; p = p->isWindow() ? nullptr : p->parentWidget())
            if (part.match(p->styleSheet()).hasMatch())
                holders.append(
                    {p, p->styleSheet(), p->property("themeIconsOriginalSheet"), p->property("themeIconsTintedSheet")});
        const QRect inWindow = shownRect(w);
        if (holders.isEmpty() || inWindow.size() != w->size() || underToast(w, inWindow))
            return;
        auto *box = qobject_cast<QCheckBox *>(w);
        const QString what = describe(w) + (box && box->isChecked() ? " checked mark" : " picture");
        const QImage with = grab(w, inWindow);
        if (!firstTime(with, what))
            return;
        for (const Holder &holder : qAsConst(holders)) {
            QString cleared = holder.sheet;
            QRegularExpressionMatchIterator it = part.globalMatch(holder.sheet);
            QVector<QRegularExpressionMatch> matches;
            while (it.hasNext())
                matches.prepend(it.next());
            for (const QRegularExpressionMatch &match : qAsConst(matches))
                cleared.replace(match.capturedStart(1), match.capturedLength(1), clearPicture(match.captured(1)));
            holder.widget->setStyleSheet(cleared);
        }
        const QImage without = grab(w, inWindow);
        // Back as the pages set them, and as the icon colouring knows them.
        for (const Holder &holder : qAsConst(holders)) {
            holder.widget->setProperty("themeIconsOriginalSheet", holder.original);
            holder.widget->setProperty("themeIconsTintedSheet", holder.tinted);
            holder.widget->setStyleSheet(holder.sheet);
        }
        recordPicture(with, without, what, where);
    }

    // A fully transparent picture of the size of the one at path.
    QString clearPicture(const QString &path)
    {
        const QSize size = QImage(path).size();
        const QString file
            = m_clearPictures.filePath(QStringLiteral("clear-%1x%2.png").arg(size.width()).arg(size.height()));
        if (!QFile::exists(file)) {
            QImage clear(size.isValid() ? size : QSize(1, 1), QImage::Format_ARGB32);
            clear.fill(Qt::transparent);
            clear.save(file, "PNG");
        }
        return file;
    }

    void lineEdit(QLineEdit *edit, const QString &where)
    {
        const QString text = edit->text();
        const QString placeholder = edit->placeholderText();
        if (!text.isEmpty()) {
            measure(
                edit, where, text,
                [edit] {
                    const QSignalBlocker block(edit);
                    edit->setText(QString());
                    edit->setPlaceholderText(QString());
                },
                [edit, text, placeholder] {
                    const QSignalBlocker block(edit);
                    edit->setText(text);
                    edit->setPlaceholderText(placeholder);
                });
        } else if (!placeholder.isEmpty()) {
            measure(
                edit, where, placeholder, [edit] { edit->setPlaceholderText(QString()); },
                [edit, placeholder] { edit->setPlaceholderText(placeholder); });
        }
    }

    void closedBox(QComboBox *box, const QString &where)
    {
        if (box->currentIndex() < 0) {
            const QString placeholder = box->placeholderText();
            if (!placeholder.isEmpty())
                measure(
                    box, where, placeholder, [box] { box->setPlaceholderText(QString()); },
                    [box, placeholder] { box->setPlaceholderText(placeholder); });
            return;
        }
        QAbstractItemModel *model = box->model();
        const QModelIndex index = model->index(box->currentIndex(), box->modelColumn(), box->rootModelIndex());
        const QVariant text = model->data(index, Qt::DisplayRole);
        if (text.toString().trimmed().isEmpty())
            return;
        // The box draws its current item's text from the model when it paints.
        measure(
            box, where, text.toString(),
            [model, index] {
                const QSignalBlocker block(model);
                model->setData(index, QString(), Qt::DisplayRole);
            },
            [model, index, text] {
                const QSignalBlocker block(model);
                model->setData(index, text, Qt::DisplayRole);
            });
    }

    void items(QAbstractItemView *view, const QString &where)
    {
        QAbstractItemModel *model = view->model();
        if (!model)
            return;
        const QRect viewport = view->viewport()->rect();
        for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
            for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
                const QModelIndex index = model->index(row, column, view->rootIndex());
                const QVariant text = model->data(index, Qt::DisplayRole);
                QRect item = view->visualRect(index) & viewport;
                if (text.toString().trimmed().isEmpty() || item.isEmpty())
                    continue;
                item.moveTopLeft(view->viewport()->mapTo(view->window(), item.topLeft()));
                const QString what = QStringLiteral("%1 item %2").arg(describe(view)).arg(row);
                const QImage with = grab(view, item);
                if (!firstTime(with, what))
                    continue;
                QImage without;
                {
                    const QSignalBlocker block(model);
                    if (model->setData(index, QString(), Qt::DisplayRole)) {
                        without = grab(view, item);
                        model->setData(index, text, Qt::DisplayRole);
                    }
                }
                if (without.isNull()) {
                    // A model that keeps its texts: the item alone, not the list's frame.
                    judge(view, where, what, measureItem(with.copy(with.rect().adjusted(2, 2, -2, -2))));
                } else {
                    judge(view, where, what, measureDifference(with, without));
                }
            }
    }

    // A toast is measured as it stands at full opacity, before it starts to fade.
    void toast(CbNotice *notice, const QString &where)
    {
        if (notice->text().trimmed().isEmpty())
            return;
        // Without its fading effect, which would also draw from a picture it keeps.
        QGraphicsEffect *effect = notice->graphicsEffect();
        const bool fading = effect && effect->isEnabled();
        if (effect)
            effect->setEnabled(false);
        const QColor colour = notice->textColor();
        measure(
            notice, where, notice->text(), [notice] { notice->setTextColor(Qt::transparent); },
            [notice, colour] { notice->setTextColor(colour); });
        if (effect)
            effect->setEnabled(fading);
    }

    // The list of an open drop-down lies on the screen, its selected item apart.
    void dropDown(QWidget *popup, const QString &where)
    {
        const QRect screen = popup->screen()->availableGeometry();
        if (!screen.contains(popup->frameGeometry()))
            m_problems.insert(where + " list",
                              QStringLiteral("%1 | %2 | drop-down list at %3,%4 %5x%6 leaves the screen %7x%8")
                                  .arg(m_theme, where)
                                  .arg(popup->x())
                                  .arg(popup->y())
                                  .arg(popup->width())
                                  .arg(popup->height())
                                  .arg(screen.width())
                                  .arg(screen.height()));
        auto *view = popup->findChild<QAbstractItemView *>();
        if (!view || !view->model() || view->model()->rowCount() < 2)
            return;
        // A long list scrolls: it shows as many items as the box allows, not all at
        // once in a list as tall as the screen.
        auto *box = qobject_cast<QComboBox *>(popup->parentWidget());
        const int rows = view->model()->rowCount(view->rootIndex());
        if (box && rows > box->maxVisibleItems()
            && popup->height() > (box->maxVisibleItems() + 1) * view->sizeHintForRow(0))
            m_problems.insert(where + " list height",
                              QStringLiteral("%1 | %2 | drop-down list shows all %3 items, %4 px tall")
                                  .arg(m_theme, where)
                                  .arg(rows)
                                  .arg(popup->height()));
        // A box with no item chosen opens its list with none marked.
        if (!view->selectionModel() || !view->selectionModel()->isSelected(view->currentIndex()))
            return;
        const QModelIndex current = view->currentIndex();
        const QModelIndex other = view->model()->index(current.row() == 0 ? 1 : 0, current.column());
        const QImage image = view->viewport()->grab().toImage();
        auto backgroundOf = [&](const QModelIndex &index) {
            return measureItem(image.copy(view->visualRect(index).adjusted(2, 2, -2, -2))).background;
        };
        if (backgroundOf(current) == backgroundOf(other))
            m_problems.insert(
                where + " selected",
                QStringLiteral("%1 | %2 | the selected item of the list is not told apart").arg(m_theme, where));
    }

    static QString describe(QWidget *w)
    {
        QString path = w->objectName();
        for (QWidget *p = w->parentWidget(); p && path.count('/') < 2; p = p->parentWidget())
            if (!p->objectName().isEmpty() && !p->objectName().startsWith("qt_"))
                path = p->objectName() + '/' + path;
        return QStringLiteral("%1 '%2'").arg(QString::fromLatin1(w->metaObject()->className()), path);
    }

    // Identical pixels of the same widget measure the same: each is measured once.
    bool firstTime(const QImage &with, const QString &what)
    {
        const QByteArray key = imageKey(with) + what.toUtf8();
        if (m_seen.contains(key))
            return false;
        m_seen.insert(key);
        return true;
    }

    // A toast lies over what it covers for a moment; what it hides is measured elsewhere.
    static bool underToast(QWidget *w, const QRect &rect)
    {
        for (CbNotice *notice : w->window()->findChildren<CbNotice *>())
            if (notice != w && notice->isVisible() && !w->isAncestorOf(notice) && shownRect(notice).intersects(rect))
                return true;
        return false;
    }

    void measure(QWidget *w, const QString &where, const QString &text, const std::function<void()> &blank,
                 const std::function<void()> &restore)
    {
        const QRect rect = shownRect(w);
        if (rect.isEmpty() || underToast(w, rect))
            return;
        const QString what = describe(w) + " \"" + text.left(60) + '"';
        const QImage with = grab(w, rect);
        if (!firstTime(with, what))
            return;
        blank();
        const QImage without = grab(w, rect);
        restore();
        judge(w, where, what, measureDifference(with, without));
    }

    void judge(QWidget *w, const QString &where, const QString &what, const Measured &m)
    {
        if (hairlineCaption(w))
            return;
        // No pixel changed: the text is drawn elsewhere (a painted caption) or not at all.
        // Text of a control that is off is exempt from the rule, as it is for readable text.
        if (m.textPixels < 4 || !w->isEnabled())
            return;
        ++m_measured;
        if (m.ratio >= ReadableColour::kTextContrast)
            return;
        // One line per widget and text, however many screens show it.
        if (m_problems.contains(what))
            return;
        m_problems.insert(what,
                          QStringLiteral("%1 | %2 | %3: %4 on %5, %6:1 (%7 px, weight %8)")
                              .arg(m_theme, where, what, m.text.name(), m.background.name())
                              .arg(m.ratio, 0, 'f', 2)
                              .arg(QFontInfo(w->font()).pixelSize())
                              .arg(w->font().weight()));
    }

    QString m_theme;
    QMap<QString, QString> m_problems;
    QSet<QByteArray> m_seen;
    int m_measured = 0;
    QMap<QString, int> m_kinds;  // how many of each kind were measured
    QTemporaryDir m_clearPictures;
};

}  // namespace

class TestThemeContrast : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void contrastRatio_data();
    void contrastRatio();
    void readableColourMovesOnlyAsFarAsNeeded_data();
    void readableColourMovesOnlyAsFarAsNeeded();
    void iconsTakeAColourThatStandsOut_data();
    void iconsTakeAColourThatStandsOut();
    void iconButtonsStayTinted();
    void partsOfControlsAreTinted();
    void partsOfControlsPolishedFirstAreTinted();
    void macroEventPicturesStandOut_data();
    void macroEventPicturesStandOut();
    void travelScaleStandsOut_data();
    void travelScaleStandsOut();
    void keyTipTakesTheCurrentTheme_data();
    void keyTipTakesTheCurrentTheme();
    void titleNameReadsOnTheTitleBar_data();
    void titleNameReadsOnTheTitleBar();
    void toastReadsOverAnyContent_data();
    void toastReadsOverAnyContent();
    void everyTextReadsInEveryTheme_data();
    void everyTextReadsInEveryTheme();
    void cleanupTestCase();

private:
    MainWindowRig *m_rig = nullptr;
};

void TestThemeContrast::contrastRatio_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(0, 0, 0) << QColor(255, 255, 255) << 21.0;
    QTest::newRow("same colour") << QColor(120, 30, 200) << QColor(120, 30, 200) << 1.0;
    QTest::newRow("mid grey on white") << QColor(118, 118, 118) << QColor(255, 255, 255) << 4.54;
    QTest::newRow("the reported list grey") << QColor(0xCE, 0xCE, 0xCE) << QColor(0xEF, 0xEF, 0xEF) << 1.36;
}

void TestThemeContrast::contrastRatio()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    QVERIFY2(qAbs(ReadableColour::contrast(a, b) - ratio) < 0.01,
             qPrintable(QString::number(ReadableColour::contrast(a, b))));
    QCOMPARE(ReadableColour::contrast(a, b), ReadableColour::contrast(b, a));
}

void TestThemeContrast::readableColourMovesOnlyAsFarAsNeeded_data()
{
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("wanted");
    QTest::addColumn<bool>("kept");
    QTest::newRow("light text on dark keeps") << QColor(26, 27, 49) << QColor(205, 205, 205) << true;
    QTest::newRow("grey on light grey darkens") << QColor(240, 240, 240) << QColor(140, 140, 140) << false;
    QTest::newRow("pale pink on pink") << QColor(255, 90, 255) << QColor(225, 205, 225) << false;
    QTest::newRow("lighter text than a mid background") << QColor(235, 0, 235) << QColor(255, 90, 255) << false;
    QTest::newRow("same colour") << QColor(128, 128, 128) << QColor(128, 128, 128) << false;
}

void TestThemeContrast::readableColourMovesOnlyAsFarAsNeeded()
{
    QFETCH(QColor, background);
    QFETCH(QColor, wanted);
    QFETCH(bool, kept);
    const QColor got = ReadableColour::on(background, wanted);
    QVERIFY2(ReadableColour::contrast(background, got) >= ReadableColour::kTextContrast, qPrintable(got.name()));
    QCOMPARE(got == wanted, kept);
    // Moved just far enough, not all the way to black or white.
    if (!kept)
        QVERIFY2(ReadableColour::contrast(background, got) < ReadableColour::kTextContrast + 0.2,
                 qPrintable(got.name()));
}

void TestThemeContrast::iconsTakeAColourThatStandsOut_data()
{
    QTest::addColumn<QVector<QColor>>("backgrounds");
    QTest::addColumn<QString>("resource");
    QTest::addColumn<bool>("copied");
    const QString grey = QStringLiteral(":/images/mainpage/closeWindowDef.png");
    const QString orange = QStringLiteral(":/images/mainpage/closeWindowSel.png");
    const QVector<QColor> light {QColor(240, 240, 240), QColor(220, 220, 220)};
    QTest::newRow("grey on light") << light << grey << true;
    QTest::newRow("accent on light") << light << orange << true;
    QTest::newRow("grey on pink") << QVector<QColor> {QColor(255, 115, 255), QColor(255, 80, 255)} << grey << true;
    QTest::newRow("grey on blue") << QVector<QColor> {QColor(115, 162, 245), QColor(105, 152, 237)} << grey << true;
    QTest::newRow("grey on dark keeps") << QVector<QColor> {QColor(34, 34, 58), QColor(26, 27, 49)} << grey << false;
    QTest::newRow("knocked-out parts on light")
        << light << QStringLiteral(":/images/mainpage/intoMaxWindowDef.png") << true;
    // The device list's handle: a body of the surface's colour, its edge and arrow in ink.
    QTest::newRow("handle on light") << light << QStringLiteral(":/images/listCtrlHideDef.png") << true;
    QTest::newRow("knocked-out parts on dark keep")
        << QVector<QColor> {QColor(34, 34, 58)} << QStringLiteral(":/images/mainpage/settingDef.png") << false;
    // A picture of several colours is not an icon to recolour.
    QTest::newRow("logo on light keeps") << light << QStringLiteral(":/images/tavrixLogo.png") << false;
}

// Every opaque pixel of a single-colour icon reaches 3:1 on each background, or is a
// part cut out of the icon and takes the surface's colour; its shape (alpha) is
// unchanged. Icons that already stand out are drawn as they are.
void TestThemeContrast::iconsTakeAColourThatStandsOut()
{
    QFETCH(QVector<QColor>, backgrounds);
    QFETCH(QString, resource);
    QFETCH(bool, copied);
    ThemeIcons::install();
    ThemeIcons::setBackgrounds(backgrounds);
    const QString file = ThemeIcons::tinted(resource);
    QCOMPARE(file != resource, copied);
    const QImage original = QImage(resource).convertToFormat(QImage::Format_ARGB32);
    const QImage drawn = QImage(file).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(drawn.size(), original.size());
    // The ink is the commonest opaque colour; pixels where a part is cut out take the
    // surface's colour, blends lie between the two.
    QHash<QRgb, int> counts;
    int cutOut = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb pixel = drawn.pixel(x, y);
            QCOMPARE(qAlpha(pixel), qAlpha(original.pixel(x, y)));
            if (qAlpha(pixel) < 255)
                continue;
            if (QColor(pixel) == backgrounds.first())
                ++cutOut;
            else
                ++counts[pixel];
        }
    QVERIFY(!counts.isEmpty());
    const QRgb ink = std::max_element(counts.keyValueBegin(), counts.keyValueEnd(), [](auto l, auto r) {
                         return l.second < r.second;
                     })->first;
    if (copied)
        for (const QColor &background : backgrounds)
            QVERIFY2(ReadableColour::contrast(QColor(ink), background) >= ReadableColour::kMarkContrast,
                     qPrintable(QColor(ink).name() + " on " + background.name()));
    if (copied)
        QCOMPARE(cutOut > 0,
                 resource.contains(QLatin1String("intoMax")) || resource.contains(QLatin1String("listCtrl")));
}

// A button's icon is tinted when shown, again when its page sets a new picture
// (a window button switching to its maximised look) and when the theme changes.
void TestThemeContrast::iconButtonsStayTinted()
{
    ThemeIcons::install();
    ThemeIcons::setBackgrounds({QColor(240, 240, 240)});
    QWidget window;
    auto *button = new QPushButton(&window);
    button->setFixedSize(20, 20);
    button->setStyleSheet(QStringLiteral("QPushButton{border-image:url(:/images/mainpage/maxWindowDef.png);}"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(button->property(ThemeIcons::kTintedProperty).toBool());
    QVERIFY(!button->styleSheet().contains(QLatin1String(":/images/")));

    button->setStyleSheet(QStringLiteral("QPushButton{border-image:url(:/images/mainpage/intoMaxWindowDef.png);}"));
    QVERIFY(!button->styleSheet().contains(QLatin1String(":/images/")));
    // The sheet still names the picture it draws, as the window's own checks read it.
    QVERIFY(button->styleSheet().contains(QLatin1String("/intoMaxWindowDef.png")));
    const QString onLight = button->styleSheet();

    ThemeIcons::setBackgrounds({QColor(34, 34, 58)});
    QCOMPARE(button->styleSheet(),
             QStringLiteral("QPushButton{border-image:url(:/images/mainpage/intoMaxWindowDef.png);}"));
    ThemeIcons::setBackgrounds({QColor(240, 240, 240)});
    QCOMPARE(button->styleSheet(), onLight);

    // Kept (it came to lie over a picture): its own picture again, on any surfaces. On
    // the dark ones the tinted sheet is the original itself, and setting a sheet is a
    // style change that comes back to the tinting: it must end there.
    const QString original = QStringLiteral("QPushButton{border-image:url(:/images/mainpage/intoMaxWindowDef.png);}");
    ThemeIcons::setBackgrounds({QColor(34, 34, 58)});
    button->setProperty(ThemeIcons::kKeepProperty, true);
    ThemeIcons::tint(button);
    QCOMPARE(button->styleSheet(), original);
    ThemeIcons::setBackgrounds({QColor(240, 240, 240)});
    QCOMPARE(button->styleSheet(), original);
    QVERIFY(!button->property(ThemeIcons::kTintedProperty).toBool());
    button->setProperty(ThemeIcons::kKeepProperty, false);
    ThemeIcons::tint(button);
    QCOMPARE(button->styleSheet(), onLight);

    // A button with a caption is not an icon button.
    auto *captioned = new QPushButton(QStringLiteral("Save"), &window);
    captioned->setStyleSheet(QStringLiteral("QPushButton{border-image:url(:/images/mainpage/maxWindowDef.png);}"));
    captioned->show();
    QVERIFY(captioned->styleSheet().contains(QLatin1String(":/images/")));
}

// Pictures a sheet draws as parts of a control follow the theme wherever the sheet
// lies (a page's sheet styling its check boxes); backgrounds in the same sheet and
// pictures of widgets that are not icons stay as they are.
void TestThemeContrast::partsOfControlsAreTinted()
{
    ThemeIcons::install();
    ThemeIcons::setBackgrounds({QColor(240, 240, 240)});
    QWidget page;
    page.resize(300, 200);
    const QString sheet
        = QStringLiteral("QWidget#page{border-image:url(:/images/mainpage/maxWindowDef.png);}"
                         "QCheckBox::indicator:unchecked{image:url(:/images/publicIco/checkBoxDef.png);}"
                         "QCheckBox::indicator:checked{image:url(:/images/publicIco/checkBoxSel.png);}");
    page.setObjectName(QStringLiteral("page"));
    page.setStyleSheet(sheet);
    auto *box = new QCheckBox(QStringLiteral("Lock"), &page);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const QString shown = page.styleSheet();
    QVERIFY(shown.contains(QLatin1String("url(:/images/mainpage/maxWindowDef.png)")));
    QVERIFY2(!shown.contains(QLatin1String(":/images/publicIco/")), qPrintable(shown));
    QVERIFY(shown.contains(QLatin1String("/checkBoxDef.png")) && shown.contains(QLatin1String("/checkBoxSel.png")));
    QVERIFY(!page.property(ThemeIcons::kTintedProperty).toBool());
    // The checked mark, a box filled in the accent with a mark on it: both parts stand
    // out, the box from the page and the mark from the box.
    const QRegularExpressionMatch url
        = QRegularExpression(QStringLiteral("url\\(([^)]*/checkBoxSel.png)\\)")).match(shown);
    QVERIFY(url.hasMatch());
    const QImage checked(url.captured(1));
    QVERIFY(!checked.isNull());
    QHash<QRgb, int> counts;
    for (int y = 0; y < checked.height(); ++y)
        for (int x = 0; x < checked.width(); ++x)
            if (qAlpha(checked.pixel(x, y)) == 255)
                ++counts[checked.pixel(x, y)];
    QList<QPair<int, QRgb>> common;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        common.append({it.value(), it.key()});
    std::sort(common.begin(), common.end(), std::greater<>());
    QVERIFY(common.size() >= 2);
    const QColor fill(common.at(0).second), mark(common.at(1).second);
    QVERIFY2(ReadableColour::contrast(fill, QColor(240, 240, 240)) >= ReadableColour::kMarkContrast,
             qPrintable(fill.name()));
    QVERIFY2(ReadableColour::contrast(mark, fill) >= ReadableColour::kMarkContrast,
             qPrintable(mark.name() + " on " + fill.name()));
    box->setChecked(true);
    // Back on the dark surfaces the grey box was drawn for, it is drawn as it is.
    ThemeIcons::setBackgrounds({QColor(34, 34, 58)});
    QVERIFY(page.styleSheet().contains(QLatin1String("url(:/images/publicIco/checkBoxDef.png)")));
}

// A check box that a scroll area polished (to size it) before the page holding the
// sheet was polished draws the pictures of the page's tinted sheet, not those the page
// had before: as a fresh page with the same sheet draws it.
void TestThemeContrast::partsOfControlsPolishedFirstAreTinted()
{
    ThemeIcons::install();
    ThemeIcons::setBackgrounds({QColor(34, 34, 58)});
    const QString sheet
        = QStringLiteral("QCheckBox::indicator{width:13px;height:13px;}"
                         "QCheckBox::indicator:checked{image:url(:/images/publicIco/checkBoxSel.png);}");
    QWidget window;
    auto *page = new QFrame(&window);
    page->setStyleSheet(sheet);
    (new QVBoxLayout(&window))->addWidget(page);
    auto *area = new QScrollArea(page);
    auto *content = new QWidget(area);
    auto *box = new QCheckBox(content);
    box->setFixedSize(20, 20);
    box->setChecked(true);
    (new QVBoxLayout(content))->addWidget(box);
    area->setWidgetResizable(true);
    area->setWidget(content);
    (new QVBoxLayout(page))->addWidget(area);
    QVERIFY(box->testAttribute(Qt::WA_WState_Polished));
    QVERIFY(!page->testAttribute(Qt::WA_WState_Polished));
    // The theme changes before the page is first shown.
    ThemeIcons::setBackgrounds({QColor(240, 240, 240)});
    QVERIFY2(!page->styleSheet().contains(QLatin1String(":/images/")), qPrintable(page->styleSheet()));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QWidget fresh;
    fresh.setStyleSheet(page->styleSheet());
    auto *same = new QCheckBox(&fresh);
    same->setFixedSize(20, 20);
    same->setChecked(true);
    fresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));
    QCOMPARE(box->grab().toImage(), same->grab().toImage());
    ThemeIcons::setBackgrounds({QColor(34, 34, 58)});
}

namespace {

// The list's model, able to leave its pictures out, to tell them from the rest.
class PicturelessEvents : public MacroEventModel
{
public:
    using MacroEventModel::MacroEventModel;
    bool blank = false;
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (blank && (role == KindPictureRole || role == StatePictureRole))
            return QString();
        return MacroEventModel::data(index, role);
    }
};

}  // namespace

void TestThemeContrast::macroEventPicturesStandOut_data()
{
    addThemeRows();
}

// The pictures the macro's event list paints (key, mouse or delay; press or release)
// stand 3:1 against the row behind them, plain or selected.
void TestThemeContrast::macroEventPicturesStandOut()
{
    QFETCH(int, theme);
    DDataManager::getInstance()->setTheme(theme);
    ThemeIcons::install();
    ThemeIcons::setBackgrounds(ThemeIcons::backgroundsOf(DDataManager::getInstance()->getThemeColorInfo()));
    PicturelessEvents events;
    events.setEvents({{"1", "35", "key", "65", "A", "down"},
                      {"1", "40", "key", "65", "A", "up"},
                      {"2", "10", "mouse", "1", "Left", "down"},
                      {"3", "500", "delay", "", "", ""}});
    DMacroEventView view(&events);
    view.resize(420, 260);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.setSelectionLook(QStringLiteral("1"), QStringLiteral("down"));
    for (int row = 0; row < events.rowCount(); ++row) {
        const QRect rect = view.visualRect(events.index(row));
        events.blank = false;
        const QImage with = view.viewport()->grab(rect).toImage().convertToFormat(QImage::Format_RGB32);
        events.blank = true;
        const QImage without = view.viewport()->grab(rect).toImage().convertToFormat(QImage::Format_RGB32);
        const Measured m = measureDifference(with, without);
        QVERIFY2(m.textPixels > 20, qPrintable(QString::number(m.textPixels)));
        QVERIFY2(m.ratio >= ReadableColour::kMarkContrast,
                 qPrintable(QStringLiteral("row %1: %2 on %3, %4:1")
                                .arg(row)
                                .arg(m.text.name(), m.background.name())
                                .arg(m.ratio)));
    }
    events.blank = false;
}

void TestThemeContrast::travelScaleStandsOut_data()
{
    addThemeRows();
}

// The key-travel diagram's scale, as the trigger page draws it over its picture: the
// level blocks (its ticks) stand 3:1 against the bar they lie on, and the press and
// release distances read 4.5:1 where they are drawn.
void TestThemeContrast::travelScaleStandsOut()
{
    QFETCH(int, theme);
    DDataManager::getInstance()->setTheme(theme);
    DTriggerSettingPage page;
    page.resize(1100, 260);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.applyTheme();
    auto *scale = page.findChild<DSensitivityShowWidget *>();
    QVERIFY(scale);
    // A magnetic keyboard's 4 mm of travel in steps of 0.1 mm.
    scale->setScaleSize(scale->width(), scale->height());
    scale->setLevelCount(40);
    scale->clearFocus();
    scale->setLiveLevel(0);
    scale->setDualHandles(1);
    scale->setPressLevel(28);
    scale->setReleaseLevel(12);
    const QRect area(scale->mapTo(&page, QPoint(0, 0)), scale->size());
    auto drawn = [&page, &area] { return page.grab(area).toImage().convertToFormat(QImage::Format_RGB32); };
    const QImage with = drawn();
    const QColor block = scale->blockColor(), bar = scale->barColor(), label = scale->labelColor(),
                 release = scale->releaseLabelColor();
    struct Part
    {
        const char *name;
        std::function<void()> blank;
        double ratio;
    };
    const Part parts[] = {{"ticks", [&] { scale->setColors(bar, label, label, bar); }, ReadableColour::kMarkContrast},
                          {"distances",
                           [&] {
                               scale->setColors(block, label, Qt::transparent, bar);
                               scale->setReleaseLabelColor(Qt::transparent);
                           },
                           ReadableColour::kTextContrast}};
    for (const Part &part : parts) {
        part.blank();
        const Measured m = measureDifference(with, drawn());
        scale->setColors(block, label, label, bar);
        scale->setReleaseLabelColor(release);
        QVERIFY2(m.textPixels > 20, qPrintable(QString::number(m.textPixels)));
        QVERIFY2(m.ratio >= part.ratio,
                 qPrintable(QStringLiteral("%1: %2 on %3, %4:1")
                                .arg(QLatin1String(part.name), m.text.name(), m.background.name())
                                .arg(m.ratio)));
    }
}

void TestThemeContrast::keyTipTakesTheCurrentTheme_data()
{
    addThemeRows();
}

// The key tip is made once with the key layer; after a switch of theme it is drawn in
// the new theme's background, its texts readable on it.
void TestThemeContrast::keyTipTakesTheCurrentTheme()
{
    QFETCH(int, theme);
    DDataManager::getInstance()->setTheme((theme + 1) % 5);
    QWidget key;
    key.setGeometry(500, 400, 40, 40);
    key.show();
    KeyTipPopup tip;
    tip.showAbove(&key, {QStringLiteral("A"), QStringLiteral("Default"), QStringLiteral("A"), true});
    tip.hide();
    DDataManager::getInstance()->setTheme(theme);
    tip.showAbove(&key, {QStringLiteral("Fn"), QStringLiteral("Default"), QStringLiteral("Fn"), true});
    QVERIFY(QTest::qWaitForWindowExposed(tip.popup()));
    const QColor fill = ArrowWidget::colorFromThemeText(DDataManager::getInstance()->getThemeColorInfo().AllBgColor);
    const QImage drawn = tip.popup()->grab().toImage();
    // Left of the centred texts, inside the body.
    QCOMPARE(QColor(drawn.pixel(20, KeyTipPopup::kHeight / 2)), fill);
    for (QLabel *label : tip.popup()->findChildren<QLabel *>()) {
        const QColor text = label->palette().color(label->foregroundRole());
        QVERIFY2(ReadableColour::contrast(text, fill) >= ReadableColour::kTextContrast,
                 qPrintable(text.name() + " on " + fill.name()));
    }
    tip.hide();
}

void TestThemeContrast::titleNameReadsOnTheTitleBar_data()
{
    addThemeRows();
}

// The program's name beside its logo is part of each theme's title picture: it reads
// on the theme's title bar.
void TestThemeContrast::titleNameReadsOnTheTitleBar()
{
    QFETCH(int, theme);
    DDataManager::getInstance()->setTheme(theme);
    const QColor bar
        = ArrowWidget::colorFromThemeText(DDataManager::getInstance()->getThemeColorInfo().MainWidgetTitleColorStart);
    const QImage picture(QStringLiteral(":/images/mainpage/leftTopLogo_%1.png").arg(QLatin1String(kThemeNames[theme])));
    QVERIFY(!picture.isNull());
    QImage without(picture.size(), QImage::Format_RGB32);
    without.fill(bar);
    QImage with = without;
    QPainter(&with).drawImage(0, 0, picture);
    // The name stands right of the logo, from a fifth of the picture's width on.
    const QRect name(picture.width() / 5, 0, picture.width() - picture.width() / 5, picture.height());
    const Measured m = measureDifference(with.copy(name), without.copy(name));
    QVERIFY2(m.textPixels > 50, qPrintable(QString::number(m.textPixels)));
    QVERIFY2(m.ratio >= ReadableColour::kTextContrast,
             qPrintable(QStringLiteral("%1 on %2, %3:1").arg(m.text.name(), m.background.name()).arg(m.ratio)));
}

void TestThemeContrast::toastReadsOverAnyContent_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QColor>("content");
    for (int i = 0; i < 5; ++i) {
        QTest::addRow("%s over white", kThemeNames[i]) << i << QColor(Qt::white);
        QTest::addRow("%s over black", kThemeNames[i]) << i << QColor(Qt::black);
    }
}

// A toast stands over the page's content at full opacity before it fades: its text
// reads there whatever the content, with the colours every owner gives it.
void TestThemeContrast::toastReadsOverAnyContent()
{
    QFETCH(int, theme);
    QFETCH(QColor, content);
    DDataManager::getInstance()->setTheme(theme);
    const ThemeColorInfo colours = DDataManager::getInstance()->getThemeColorInfo();
    QWidget page;
    page.resize(400, 200);
    page.setAutoFillBackground(true);
    QPalette palette = page.palette();
    palette.setColor(QPalette::Window, content);
    page.setPalette(palette);
    auto *toast = new CbNotice(&page);
    QColor background = ArrowWidget::colorFromThemeText(colours.AllBgColor);
    background.setAlpha(200);
    toast->setBackgroundColor(background);
    const QColor text = ArrowWidget::colorFromThemeText(colours.TextCheckedColor);
    toast->setTextColor(text);
    toast->setTextPixelSize(14);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    toast->showMessage(QStringLiteral("Add macro successful"));
    const QRect box = toast->geometry();
    const QImage with = page.grab(box).toImage().convertToFormat(QImage::Format_RGB32);
    toast->setTextColor(Qt::transparent);
    const QImage without = page.grab(box).toImage().convertToFormat(QImage::Format_RGB32);
    toast->setTextColor(text);
    const Measured m = measureDifference(with, without);
    QVERIFY(m.textPixels > 20);
    QVERIFY2(m.ratio >= ReadableColour::kTextContrast,
             qPrintable(QStringLiteral("%1 on %2, %3:1").arg(m.text.name(), m.background.name()).arg(m.ratio)));
}

void TestThemeContrast::everyTextReadsInEveryTheme_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<bool>("switched");
    // Where walks are sampled (under the sanitizers) one theme as started and one
    // switched to: the program's code the walk runs is the same in every theme, and
    // measuring the pixels of the other eight walks (the test's own arithmetic) took most
    // of a quarter of an hour there. Every theme is measured in the plain build.
    const int themes = walksAreSampled() ? 1 : 5;
    for (int i = 0; i < themes; ++i) {
        QTest::newRow(kThemeNames[i]) << i << false;
        QTest::addRow("%s, switched to from %s", kThemeNames[i], kThemeNames[(i + 1) % 5]) << i << true;
    }
}

void TestThemeContrast::everyTextReadsInEveryTheme()
{
    // Drop-down lists are placed as on a 1366x768 desktop, which the offscreen
    // platform (800x600) is not; CTest runs this on Xvfb (tst_themecontrast_xvfb).
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen || screen->availableGeometry().width() < 1366 || screen->availableGeometry().height() < 768)
        QSKIP("needs a screen of at least 1366x768");
    QFETCH(int, theme);
    QFETCH(bool, switched);
    // As the program starts with the theme its settings file selects.
    DApplication::setInterfaceFont();
    DDataManager::getInstance()->setTheme(switched ? (theme + 1) % 5 : theme);
    delete m_rig;
    m_rig = new MainWindowRig;
    QVERIFY(m_rig->open());
    // Lists as long as a user's: the macro list's drop-down is taller than the screen;
    // and advanced keys, so their list on the key page opens. Stored once, and read
    // by a window opened afresh, as the program reads its stores when it starts.
    const QByteArray macros = DDataManager::getInstance()->getMacroXmlPath();
    const QByteArray seniorKeys = DDataManager::getInstance()->getSeniorKeyXmlPath();
    QList<MacroNode> stored;
    CTavrixXML_SelectMacroAllNodes(macros, stored);
    QList<SeniorKeyInfo> records;
    CTavrixXML_SeniorKey_SelectAllInfoItem(seniorKeys, records);
    if (stored.size() < 30 || records.size() < 3) {
        for (int i = stored.size() + 1; i <= 30; ++i)
            QVERIFY(
                CTavrixXML_CreateMacroXmlParentNode(macros, QByteArray::number(i), "Macro" + QByteArray::number(i)));
        for (int i = records.size() + 1; i <= 3; ++i)
            QVERIFY(CTavrixXML_SeniorKey_AddInfoItem(seniorKeys, SeniorKeyType_MT,
                                                     SeniorKeys::newRecord(i, SeniorKeyType_MT)));
        delete m_rig;
        m_rig = new MainWindowRig;
        QVERIFY(m_rig->open());
    }
    DMainWidget *w = m_rig->window.get();
    if (switched) {
        // As the settings dialog switches the theme of an open window.
        DDataManager::getInstance()->setTheme(theme);
        w->onChangeAppTheme(theme);
    }
    w->resize(w->screen()->availableGeometry().size());

    TextCheck check {QLatin1String(kThemeNames[theme])};
    ScreenWalk walk(w, [&check](const QString &where) { check.screen(where); });
    walk.run();
    for (const QString &missed : walk.missed())
        qWarning("%s: not shown, its texts are not measured", qPrintable(missed));
    QVERIFY2(check.measured() > 100, qPrintable(QString::number(check.measured())));
    const QMap<QString, int> kinds = check.kinds();
    for (auto it = kinds.cbegin(); it != kinds.cend(); ++it)
        qInfo("%d %s measured", it.value(), qPrintable(it.key()));
    const QStringList problems = check.problems();
    if (!problems.isEmpty())
        qWarning("%s",
                 qPrintable(QStringLiteral("\n%1 texts below %2:1 or lists off the screen (screens in %3)\n")
                                .arg(problems.size())
                                .arg(ReadableColour::kTextContrast)
                                .arg(screenshotDir())
                            + problems.join('\n')));
    QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("%1 shortfalls").arg(problems.size())));
}

void TestThemeContrast::cleanupTestCase()
{
    delete m_rig;
    DDataManager::getInstance()->setTheme(0);
}

TAVRIX_TEST_MAIN(TestThemeContrast)
#include "tst_themecontrast.moc"
