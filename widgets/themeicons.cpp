#include "widgets/themeicons.h"

#include "widgets/readablecolour.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>

namespace {

// Well above the 3:1 the icons must reach: their strokes are thin and drawn scaled,
// so few of their pixels reach the full ink, and a theme's translucent panels shift
// the background slightly.
constexpr double kIconAim = ReadableColour::kTextContrast;
// Icons are small; a larger picture button is content (a keyboard, a photo).
constexpr int kLargestIcon = 64;
const char kOriginalSheet[] = "themeIconsOriginalSheet";
const char kTintedSheet[] = "themeIconsTintedSheet";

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
    QTemporaryDir dir;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if ((event->type() == QEvent::Show || event->type() == QEvent::StyleChange) && watched->isWidgetType())
            if (auto *button = qobject_cast<QAbstractButton *>(watched))
                ThemeIcons::tint(button);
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

// Icons drawn for the dark surfaces cut their inner shapes (a gear's hole, the window
// behind the "restore" window) out with this colour; on another theme those parts
// take the colour of the surface instead.
const QColor kKnockOut(0x22, 0x22, 0x3a);

bool near(QRgb pixel, const QColor &colour, int tolerance)
{
    return qAbs(qRed(pixel) - colour.red()) <= tolerance && qAbs(qGreen(pixel) - colour.green()) <= tolerance
        && qAbs(qBlue(pixel) - colour.blue()) <= tolerance;
}

// How far pixel lies from ink toward the knock-out colour (0 ink, 1 knock-out), or
// -1 when it is neither nor a blend of the two (a picture of other colours).
double shareOfKnockOut(QRgb pixel, const QColor &ink)
{
    const double dr = kKnockOut.red() - ink.red(), dg = kKnockOut.green() - ink.green(),
                 db = kKnockOut.blue() - ink.blue();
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

// The ink of an icon drawn in one colour (with parts perhaps knocked out), or an
// invalid colour for a picture of several colours.
QColor inkOf(const QImage &image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            // Nearly transparent edge pixels carry rounding noise, not colour.
            if (qAlpha(line[x]) >= 128 && !near(line[x], kKnockOut, 3))
                ++counts[line[x] | 0xff000000u];
    }
    QRgb ink = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            ink = it.key();
        }
    if (most == 0)
        return QColor();
    const QColor colour(ink);
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (shareOfKnockOut(it.key(), colour) < 0.0)
            return QColor();
    return colour;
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

void setBackgrounds(const QVector<QColor> &backgrounds)
{
    Tinter *tinter = tinterRef();
    if (!tinter || tinter->backgrounds == backgrounds)
        return;
    tinter->backgrounds = backgrounds;
    for (QWidget *window : QApplication::topLevelWidgets())
        for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
            tint(button);
}

namespace {

Tinter::Copy copyOf(const QString &resource)
{
    Tinter *tinter = tinterRef();
    if (!tinter || tinter->backgrounds.isEmpty() || !tinter->dir.isValid())
        return {resource, false};
    QString key = resource;
    for (const QColor &background : qAsConst(tinter->backgrounds))
        key += ' ' + background.name();
    const auto known = tinter->files.constFind(key);
    if (known != tinter->files.constEnd())
        return known.value();
    Tinter::Copy copy {resource, false};
    QImage image(resource);
    if (!image.isNull()) {
        image = image.convertToFormat(QImage::Format_ARGB32);
        const QColor ink = inkOf(image);
        copy.single = ink.isValid();
        QColor wanted = ink;
        // Moving toward black for light backgrounds (white for dark ones) keeps the
        // reach already made on the others of the same kind.
        for (int round = 0; round < 2 && wanted.isValid(); ++round)
            for (const QColor &background : qAsConst(tinter->backgrounds))
                wanted = ReadableColour::on(background, wanted, kIconAim);
        const QColor surface = tinter->backgrounds.first();
        // Blends of ink and knock-out keep their share; nothing to redraw when neither moves.
        const bool changed = copy.single && (wanted != ink || !near(surface.rgb(), kKnockOut, 3));
        for (int y = 0; changed && y < image.height(); ++y) {
            QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const double t = qMax(0.0, shareOfKnockOut(line[x], ink));
                const QColor drawn = mix(wanted, surface, t);
                const QRgb pixel = qRgba(drawn.red(), drawn.green(), drawn.blue(), qAlpha(line[x]));
                line[x] = pixel;
            }
        }
        if (changed) {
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

}  // namespace

QString tinted(const QString &resource)
{
    return copyOf(resource).file;
}

namespace {

QString tintSheet(const QString &sheet, bool *single)
{
    QString out;
    int last = 0;
    QRegularExpressionMatchIterator it = urlPattern().globalMatch(sheet);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        out += sheet.midRef(last, match.capturedStart() - last);
        const Tinter::Copy copy = copyOf(match.captured(1));
        *single = *single || copy.single;
        out += QStringLiteral("url(%1)").arg(copy.file);
        last = match.capturedEnd();
    }
    out += sheet.midRef(last);
    return out;
}

}  // namespace

QString tintedSheet(const QString &sheet)
{
    bool single = false;
    return tintSheet(sheet, &single);
}

void tint(QAbstractButton *button)
{
    if (!button || !tinterRef())
        return;
    const QString sheet = button->styleSheet();
    // Our own sheet coming back as a style change is tinted again from the sheet it
    // replaced (the backgrounds may have changed); any other sheet is a new original.
    QString original = sheet;
    if (sheet == button->property(kTintedSheet).toString())
        original = button->property(kOriginalSheet).toString();
    if (original.isEmpty() || button->property(kKeepProperty).toBool() || !button->text().trimmed().isEmpty()
        || !original.contains(QLatin1String(":/images/"))
        || (button->width() > kLargestIcon && button->height() > kLargestIcon))
        return;
    bool single = false;
    const QString tintedText = tintSheet(original, &single);
    button->setProperty(kOriginalSheet, original);
    button->setProperty(kTintedSheet, tintedText);
    button->setProperty(kTintedProperty, single);
    if (tintedText != sheet)
        button->setStyleSheet(tintedText);
}

}  // namespace ThemeIcons
