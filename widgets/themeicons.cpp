#include "widgets/themeicons.h"

#include "appcore/themecolorinfo.h"
#include "platform/runtempdir.h"
#include "widgets/arrowwidget.h"
#include "widgets/readablecolour.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>

namespace {

// Well above the 3:1 the icons must reach: their strokes are thin and drawn scaled,
// so few of their pixels reach the full ink, and a theme's translucent panels shift
// the background slightly.
constexpr double kIconAim = ReadableColour::kTextContrast;
// Icons are small; a larger picture button is content (a keyboard, a photo).
constexpr int kLargestIcon = 64;
const char kOriginalSheet[] = "themeIconsOriginalSheet";
const char kTintedSheet[] = "themeIconsTintedSheet";
const char kOriginalIcon[] = "themeIconsOriginalIcon";
const char kTintedIcon[] = "themeIconsTintedIcon";

class Tinter : public QObject
{
public:
    explicit Tinter(QObject *parent) : QObject(parent) { }

    QVector<QColor> backgrounds;
    struct Copy
    {
        QString file;
        bool single = false;
    };
    QHash<QString, Copy> files;
    // Named with the run's number: what a killed run leaves, the next start removes.
    QTemporaryDir dir {RunTempDir::templatePath()};

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if ((event->type() == QEvent::Show || event->type() == QEvent::StyleChange) && watched->isWidgetType())
            ThemeIcons::tint(static_cast<QWidget *>(watched));
        return QObject::eventFilter(watched, event);
    }
};

QPointer<Tinter> &tinterRef()
{
    static QPointer<Tinter> tinter;
    return tinter;
}

const QRegularExpression &urlPattern()
{
    static const QRegularExpression pattern(QStringLiteral("url\\(\\s*[\"']?(:/images/[^)\"']+)[\"']?\\s*\\)"));
    return pattern;
}

// A picture a sheet draws as a part of a control (a check mark, a drop-down arrow):
// "image:", not "border-image:" or "background-image:", which also draw backgrounds.
const QRegularExpression &partPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("(?<![-\\w])image\\s*:\\s*url\\(\\s*[\"']?(:/images/[^)\"']+)[\"']?\\s*\\)"));
    return pattern;
}

// Icons drawn for the dark surfaces cut their inner shapes (a gear's hole, the window
// behind the "restore" window) out with this colour; on another theme those parts
// take the colour of the surface instead.
const QColor kKnockOut(0x22, 0x22, 0x3a);

bool near(QRgb pixel, const QColor &colour, int tolerance)
{
    return qAbs(qRed(pixel) - colour.red()) <= tolerance && qAbs(qGreen(pixel) - colour.green()) <= tolerance
        && qAbs(qBlue(pixel) - colour.blue()) <= tolerance;
}

// How far pixel lies from ink toward other (0 ink, 1 other), or -1 when it is
// neither nor a blend of the two.
double shareOf(QRgb pixel, const QColor &ink, const QColor &other)
{
    const double dr = other.red() - ink.red(), dg = other.green() - ink.green(), db = other.blue() - ink.blue();
    const double length = dr * dr + dg * dg + db * db;
    double t = 0.0;
    if (length > 0.0)
        t = qBound(
            0.0,
            ((qRed(pixel) - ink.red()) * dr + (qGreen(pixel) - ink.green()) * dg + (qBlue(pixel) - ink.blue()) * db)
                / length,
            1.0);
    const QColor on(qRound(ink.red() + t * dr), qRound(ink.green() + t * dg), qRound(ink.blue() + t * db));
    return near(pixel, on, 6) ? t : -1.0;
}

// The colours of an icon: its ink, and either the knock-out colour or the one other
// colour it marks on its ink (a check mark on a filled box). Every pixel is one of
// the two or a blend of them.
struct Inks
{
    QColor ink;  // invalid for a picture of more colours (a logo, a photo)
    QColor other = kKnockOut;
};

bool allBlends(const QHash<QRgb, int> &counts, const QColor &ink, const QColor &other)
{
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (shareOf(it.key(), ink, other) < 0.0)
            return false;
    return true;
}

Inks inksOf(const QImage &image, bool marked)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            // Nearly transparent edge pixels carry rounding noise, not colour.
            if (qAlpha(line[x]) >= 128 && !near(line[x], kKnockOut, 3))
                ++counts[line[x] | 0xff000000u];
    }
    auto commonest = [&counts](const QColor &apartFrom) {
        QRgb found = 0;
        int most = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > most && (!apartFrom.isValid() || shareOf(it.key(), apartFrom, kKnockOut) < 0.0)) {
                most = it.value();
                found = it.key();
            }
        return most == 0 ? QColor() : QColor(found);
    };
    Inks inks;
    const QColor ink = commonest(QColor());
    if (!ink.isValid())
        return inks;
    if (allBlends(counts, ink, kKnockOut)) {
        inks.ink = ink;
        return inks;
    }
    const QColor other = marked ? commonest(ink) : QColor();
    if (other.isValid() && allBlends(counts, ink, other)) {
        inks.ink = ink;
        inks.other = other;
    }
    return inks;
}

QColor mix(const QColor &a, const QColor &b, double t)
{
    return QColor(qRound(a.red() + t * (b.red() - a.red())), qRound(a.green() + t * (b.green() - a.green())),
                  qRound(a.blue() + t * (b.blue() - a.blue())));
}

}  // namespace

namespace ThemeIcons {

void install()
{
    if (tinterRef() || !qApp)
        return;
    tinterRef() = new Tinter(qApp);
    qApp->installEventFilter(tinterRef());
}

QVector<QColor> backgroundsOf(const ThemeColorInfo &t)
{
    QVector<QColor> backgrounds;
    for (const QString *text :
         {&t.MainWidgetTitleColorStart, &t.MainWidgetBgColor, &t.DeviceLeftBgColor, &t.DeviceRightBgColor,
          &t.DeviceListAreaDefaultBgColor, &t.MacroLeftBgColor, &t.MacroCenterBgColor, &t.MacroRightBgColor,
          &t.MacroListItemSelectedColor, &t.SettingsBgColor})
        backgrounds << ArrowWidget::colorFromThemeText(*text);
    return backgrounds;
}

void setBackgrounds(const QVector<QColor> &backgrounds)
{
    Tinter *tinter = tinterRef();
    if (!tinter || tinter->backgrounds == backgrounds)
        return;
    tinter->backgrounds = backgrounds;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        tint(window);
        for (QWidget *w : window->findChildren<QWidget *>())
            tint(w);
    }
}

namespace {

// Recolours image (ARGB32) for the backgrounds when it is a single-colour icon (with
// its parts knocked out, or, where marked allows it, one mark on its ink as a check
// box's tick on its box: a logo of two colours stays as it is); single tells whether
// it is one. True when a pixel changed.
bool recolour(QImage &image, const QVector<QColor> &backgrounds, bool marked, bool *single)
{
    const Inks inks = inksOf(image, marked);
    const QColor ink = inks.ink;
    *single = ink.isValid();
    if (!*single)
        return false;
    QColor wanted = ink;
    // Moving toward black for light backgrounds (white for dark ones) keeps the
    // reach already made on the others of the same kind.
    for (int round = 0; round < 2; ++round)
        for (const QColor &background : backgrounds)
            wanted = ReadableColour::on(background, wanted, kIconAim);
    // Knocked-out parts show the surface; a mark on the ink stands out from the ink.
    const QColor otherWanted
        = inks.other == kKnockOut ? backgrounds.first() : ReadableColour::on(wanted, inks.other, kIconAim);
    // Blends of the two keep their share; nothing to redraw when neither moves.
    if (wanted == ink && otherWanted == inks.other)
        return false;
    for (int y = 0; y < image.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double t = qMax(0.0, shareOf(line[x], ink, inks.other));
            const QColor drawn = mix(wanted, otherWanted, t);
            line[x] = qRgba(drawn.red(), drawn.green(), drawn.blue(), qAlpha(line[x]));
        }
    }
    return true;
}

Tinter::Copy copyOf(const QString &resource, bool marked = false)
{
    Tinter *tinter = tinterRef();
    if (!tinter || tinter->backgrounds.isEmpty() || !tinter->dir.isValid())
        return {resource, false};
    QString key = resource + (marked ? QStringLiteral(" marked") : QString());
    for (const QColor &background : qAsConst(tinter->backgrounds))
        key += ' ' + background.name();
    const auto known = tinter->files.constFind(key);
    if (known != tinter->files.constEnd())
        return known.value();
    Tinter::Copy copy {resource, false};
    QImage image(resource);
    if (!image.isNull()) {
        image = image.convertToFormat(QImage::Format_ARGB32);
        if (recolour(image, tinter->backgrounds, marked, &copy.single)) {
            // The copy keeps the picture's file name (in a folder of its own per
            // colouring), so a sheet still names the picture it draws.
            const QString folder
                = QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Md5).toHex());
            const QString path
                = tinter->dir.filePath(folder + '/' + QFileInfo(resource).completeBaseName() + QStringLiteral(".png"));
            if (QDir().mkpath(tinter->dir.filePath(folder)) && image.save(path, "PNG"))
                copy.file = path;
        }
    }
    tinter->files.insert(key, copy);
    return copy;
}

// A button's own icon (set from a form or in code, not from its sheet) in the
// theme's colour; the icon it was given is kept to tint again for other backgrounds.
// True when the button shows only that icon and it is a single-colour one.
bool tintIcon(QAbstractButton *button)
{
    Tinter *tinter = tinterRef();
    QIcon icon = button->icon();
    if (!tinter || tinter->backgrounds.isEmpty() || icon.isNull())
        return false;
    if (button->property(kTintedIcon).toLongLong() == icon.cacheKey())
        icon = button->property(kOriginalIcon).value<QIcon>();
    button->setProperty(kOriginalIcon, QVariant::fromValue(icon));
    const QSize size = button->iconSize() * button->devicePixelRatioF();
    QIcon drawn;
    bool changed = false;
    bool single = false;
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Active, QIcon::Selected})
        for (QIcon::State state : {QIcon::Off, QIcon::On}) {
            QImage image = icon.pixmap(size, mode, state).toImage().convertToFormat(QImage::Format_ARGB32);
            bool one = false;
            changed = recolour(image, tinter->backgrounds, false, &one) || changed;
            single = single || one;
            QPixmap pixmap = QPixmap::fromImage(image);
            pixmap.setDevicePixelRatio(button->devicePixelRatioF());
            drawn.addPixmap(pixmap, mode, state);
        }
    if (!changed)
        drawn = icon;
    if (button->icon().cacheKey() != drawn.cacheKey())
        button->setIcon(drawn);
    button->setProperty(kTintedIcon, button->icon().cacheKey());
    return single && button->text().trimmed().isEmpty();
}

}  // namespace

QString tinted(const QString &resource)
{
    if (resource.isEmpty())
        return resource;
    return copyOf(resource).file;
}

namespace {

// sheet with the ":/images/..." urls that pattern finds (its first group) replaced by
// their tinted copies; single tells whether any of them is a single-colour icon.
QString tintSheet(const QString &sheet, const QRegularExpression &pattern, bool *single, bool marked = false)
{
    QString out;
    int last = 0;
    QRegularExpressionMatchIterator it = pattern.globalMatch(sheet);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const Tinter::Copy copy = copyOf(match.captured(1), marked);
        *single = *single || copy.single;
        out += sheet.midRef(last, match.capturedStart(1) - last);
        out += copy.file;
        last = match.capturedEnd(1);
    }
    out += sheet.midRef(last);
    return out;
}

// A widget that is itself an icon: a button, or a plain frame without widgets
// inside; small and without a caption. (A button may carry a focus ring or other
// decoration as a child: it stays one control.)
bool isIcon(const QWidget *w)
{
    if (!w->property("text").toString().trimmed().isEmpty()
        || (w->width() > kLargestIcon && w->height() > kLargestIcon))
        return false;
    if (qobject_cast<const QAbstractButton *>(w))
        return true;
    const char *kind = w->metaObject()->className();
    if (qstrcmp(kind, "QFrame") != 0 && qstrcmp(kind, "QLabel") != 0 && qstrcmp(kind, "QWidget") != 0)
        return false;
    for (const QObject *child : w->children())
        if (child->isWidgetType())
            return false;
    return true;
}

// Gives w a new sheet that also reaches the widgets inside it which are already
// polished: Qt brings a changed sheet to them only from a polished widget, so a check
// box polished before its page (as a scroll area does with its content when it takes
// it, to size it) would otherwise keep drawing the pictures of the sheet before.
void replaceSheet(QWidget *w, const QString &sheet)
{
    if (!w->testAttribute(Qt::WA_WState_Polished)) {
        const QList<QWidget *> inside = w->findChildren<QWidget *>();
        if (std::any_of(inside.cbegin(), inside.cend(),
                        [](const QWidget *c) { return c->testAttribute(Qt::WA_WState_Polished); }))
            w->ensurePolished();
    }
    w->setStyleSheet(sheet);
}

}  // namespace

QString tintedSheet(const QString &sheet)
{
    bool single = false;
    return tintSheet(sheet, urlPattern(), &single);
}

void tint(QWidget *w)
{
    if (!w || !tinterRef())
        return;
    if (w->property(kKeepProperty).toBool()) {
        // Kept from now on: back to the pictures it was given.
        const QString original = w->property(kOriginalSheet).toString();
        // Setting a sheet, even the same one, is a style change that comes back here.
        if (!w->styleSheet().isEmpty() && w->styleSheet() == w->property(kTintedSheet).toString()
            && w->styleSheet() != original)
            replaceSheet(w, original);
        auto *button = qobject_cast<QAbstractButton *>(w);
        if (button && button->property(kTintedIcon).toLongLong() == button->icon().cacheKey())
            button->setIcon(button->property(kOriginalIcon).value<QIcon>());
        w->setProperty(kTintedProperty, false);
        return;
    }
    auto *button = qobject_cast<QAbstractButton *>(w);
    const bool iconTinted = button && tintIcon(button);
    if (iconTinted)
        w->setProperty(kTintedProperty, true);
    const QString sheet = w->styleSheet();
    // Our own sheet coming back as a style change is tinted again from the sheet it
    // replaced (the backgrounds may have changed); any other sheet is a new original.
    QString original = sheet;
    if (!sheet.isEmpty() && sheet == w->property(kTintedSheet).toString())
        original = w->property(kOriginalSheet).toString();
    if (original.isEmpty() || !original.contains(QLatin1String(":/images/")))
        return;
    // An icon's whole picture follows the theme; in any other sheet only the pictures
    // drawn as parts of controls do, never a background.
    const bool icon = isIcon(w);
    bool single = false;
    const QString tintedText
        = icon ? tintSheet(original, urlPattern(), &single) : tintSheet(original, partPattern(), &single, true);
    w->setProperty(kOriginalSheet, original);
    w->setProperty(kTintedSheet, tintedText);
    w->setProperty(kTintedProperty, (icon && single) || iconTinted);
    if (tintedText != sheet)
        replaceSheet(w, tintedText);
}

}  // namespace ThemeIcons
