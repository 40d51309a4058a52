#include "widgets/textfit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QGlyphRun>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QRawFont>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolButton>
#include <QVector>
#include <QtMath>

#include <algorithm>

namespace TextFit {
namespace {

const char *const kFullText = "textFitFullText";
const char *const kOwnTip = "textFitOwnTip";
const char *const kOwnName = "textFitOwnName";
const char *const kWrapped = "textFitWrapped";
const char *const kDesignedSides = "textFitDesignedSides";

// Redoes the cut of the widgets it watches when their room or font changes.
class Refitter : public QObject
{
public:
    static Refitter *instance()
    {
        static QPointer<Refitter> refitter;
        if (!refitter)
            refitter = new Refitter;
        return refitter;
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::Polish: refit(static_cast<QWidget *>(watched)); break;
        default: break;
        }
        return false;
    }

    static void refit(QWidget *widget);
};

QString literalButtonText(const QString &text)
{
    QString shown = text;
    return shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

void Refitter::refit(QWidget *widget)
{
    if (widget->property(kWrapped).toBool()) {
        auto *label = static_cast<QLabel *>(widget);
        // Room on either side for letters that reach past their advances, which the
        // label's edge would cut off where they end a line.
        const QPoint designed = label->property(kDesignedSides).toPoint();
        const int reach = letterOverhang(label->font(), label->text());
        const QMargins sides = label->contentsMargins();
        if (sides.left() != designed.x() + reach || sides.right() != designed.y() + reach)
            label->setContentsMargins(designed.x() + reach, sides.top(), designed.y() + reach, sides.bottom());
        // QLabel never answers less than its minimum height: measured without it, or
        // a label once narrow would keep the height of its narrow lines when it widens.
        const int kept = label->minimumHeight();
        label->setMinimumHeight(0);
        const int needed = label->heightForWidth(label->width());
        label->setMinimumHeight(needed > 0 ? needed : kept);
        return;
    }
    const QVariant stored = widget->property(kFullText);
    if (!stored.isValid())
        return;
    const QString full = stored.toString();
    const QFontMetrics metrics(widget->font());
    const int room = textRoom(widget);
    // Multi-line texts are laid out by the widget itself; only single lines are cut.
    // Markup is laid out by the label itself; a label that shows its text plainly has none.
    const auto *shownAsIs = qobject_cast<QLabel *>(widget);
    const bool markup = shownAsIs && shownAsIs->textFormat() != Qt::PlainText && Qt::mightBeRichText(full);
    const bool fits
        = room <= 0 || full.contains(QLatin1Char('\n')) || markup || metrics.horizontalAdvance(full) <= room;
    const QString shown = fits ? full : metrics.elidedText(full, Qt::ElideRight, room);

    if (auto *label = qobject_cast<QLabel *>(widget)) {
        if (label->text() != shown)
            label->setText(shown);
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        const QString literal = literalButtonText(shown);
        if (button->text() != literal)
            button->setText(literal);
    }
    // The tool tip carries the whole text while it is cut; a tip of the widget's own
    // is left alone.
    const bool ownTip = widget->property(kOwnTip).toBool();
    if (!fits) {
        if (widget->toolTip().isEmpty() || ownTip) {
            widget->setToolTip(plainTip(full));
            widget->setProperty(kOwnTip, true);
        }
    } else if (ownTip) {
        widget->setToolTip(QString());
        widget->setProperty(kOwnTip, false);
    }
    // A cut text is read out whole; the name follows each new text (a language
    // change) and goes with the cut. A name of the widget's own, or one its code
    // gave it since, is left alone.
    const QString nameSet = widget->property(kOwnName).toString();
    const bool ownName = !nameSet.isEmpty() && widget->accessibleName() == nameSet;
    if (!fits) {
        if (widget->accessibleName().isEmpty() || ownName) {
            widget->setAccessibleName(full);
            widget->setProperty(kOwnName, full);
        }
    } else if (ownName) {
        widget->setAccessibleName(QString());
        widget->setProperty(kOwnName, QString());
    }
}

void remember(QWidget *widget, const QString &text)
{
    if (!widget->property(kFullText).isValid())
        widget->installEventFilter(Refitter::instance());
    widget->setProperty(kFullText, text);
    Refitter::refit(widget);
}

}  // namespace

void showPlainly(QWidget *root)
{
    if (!root)
        return;
    if (auto *label = qobject_cast<QLabel *>(root))
        label->setTextFormat(Qt::PlainText);
    for (QLabel *label : root->findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
}

QString plainTip(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style=\"white-space:pre\">") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

void setText(QLabel *label, const QString &text)
{
    if (label)
        remember(label, text);
}

void setText(QAbstractButton *button, const QString &text)
{
    if (button)
        remember(button, text);
}

void keepWrappedLinesVisible(QLabel *label)
{
    if (!label)
        return;
    if (!label->property(kWrapped).toBool()) {
        label->setWordWrap(true);
        label->setProperty(kWrapped, true);
        const QMargins sides = label->contentsMargins();
        label->setProperty(kDesignedSides, QPoint(sides.left(), sides.right()));
        label->installEventFilter(Refitter::instance());
    }
    Refitter::refit(label);
}

QString fullText(const QWidget *widget)
{
    const QVariant stored = widget->property(kFullText);
    if (stored.isValid())
        return stored.toString();
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    return QString();
}

int textRoom(const QWidget *widget)
{
    int room = widget->contentsRect().width();
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return room - 2 * label->margin() - qMax(0, label->indent());
    auto *button = qobject_cast<const QAbstractButton *>(widget);
    if (!button)
        return room;
    if (qobject_cast<const QCheckBox *>(button) || qobject_cast<const QRadioButton *>(button)) {
        QStyleOptionButton option;
        option.initFrom(button);
        const QStyle::SubElement contents
            = qobject_cast<const QCheckBox *>(button) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
        return button->style()->subElementRect(contents, &option, button).width();
    }
    auto *tool = qobject_cast<const QToolButton *>(button);
    const bool besideIcon = !tool || tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon;
    if (besideIcon && !button->icon().isNull())
        room -= button->iconSize().width() + 4;
    return room;
}

int roomForLines(const QFont &font, const QString &text, int lines, int least, int most)
{
    const QFontMetrics metrics(font);
    const auto height = [&](int width, const QString &shown) {
        return metrics.boundingRect(QRect(0, 0, width, 1000000), Qt::TextWordWrap, shown).height();
    };
    // Measured, not counted from the line spacing: a font's leading may be negative,
    // which makes n lines taller than n line spacings.
    QStringList rows;
    for (int i = 0; i < qMax(1, lines); ++i)
        rows << QStringLiteral("x");
    const int tallest = height(most, rows.join(QLatin1Char('\n')));
    if (least >= most || height(most, text) > tallest)
        return most;
    if (height(least, text) <= tallest)
        return least;
    // Wrapping takes no more lines at a greater width: the least width is a bisection away.
    int narrow = least;  // too narrow
    int wide = most;     // wide enough
    while (wide - narrow > 1) {
        const int middle = narrow + (wide - narrow) / 2;
        if (height(middle, text) <= tallest)
            wide = middle;
        else
            narrow = middle;
    }
    return wide;
}

namespace {

bool isHangul(QChar letter)
{
    const ushort code = letter.unicode();
    return (code >= 0x1100 && code <= 0x11FF) || (code >= 0x3130 && code <= 0x318F)
        || (code >= 0xA960 && code <= 0xA97F) || (code >= 0xAC00 && code <= 0xD7AF);
}

bool hasLetter(const QString &piece)
{
    return std::any_of(piece.cbegin(), piece.cend(), [](QChar c) { return c.isLetter(); });
}

// The text cut after each place a line may break; a piece keeps its trailing spaces.
// The places are those the language allows (the Unicode line-breaking rules: between
// words, between most Chinese and Japanese characters, never before a closing mark or
// a colon set off by a space), and also after a '/' and before a '(', so
// "Press(Trigger)/Release(Reset)" breaks too. Korean puts spaces between its words and
// is broken there only: the rules' breaks between two Hangul syllables are kept for a
// word too wide for a line of its own (insideWords). A piece without a letter (a sign
// or a number: the "+" of "Brightness +", the "+1" of "Direction +1") never stands on
// a line alone, which the rules allow after a space: it stays with the piece before
// it, or, leading the text, with the one after.
QStringList breakablePieces(const QString &text, bool insideWords = false)
{
    QVector<bool> breaksBefore(text.size() + 1, false);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    for (int at = finder.toNextBoundary(); at > 0 && at < text.size(); at = finder.toNextBoundary())
        breaksBefore[at] = insideWords || !isHangul(text.at(at - 1)) || !isHangul(text.at(at));
    for (int i = 1; i < text.size(); ++i) {
        if (text.at(i - 1) == QLatin1Char('/'))
            breaksBefore[i] = true;
        if (text.at(i) == QLatin1Char('(') && !text.left(i).trimmed().isEmpty())
            breaksBefore[i] = true;
    }
    QStringList pieces;
    int start = 0;
    for (int i = 1; i <= text.size(); ++i) {
        if (i == text.size() || breaksBefore[i]) {
            const QString piece = text.mid(start, i - start);
            // Only the first piece can be without a letter once joined: every later one
            // without is joined to the one before it.
            if (!pieces.isEmpty() && (!hasLetter(piece) || !hasLetter(pieces.last())))
                pieces.last() += piece;
            else
                pieces << piece;
            start = i;
        }
    }
    return pieces;
}

// As a widget measures its text for its size: a few fonts' glyphs reach a pixel past
// their advance.
int shownWidth(const QFontMetrics &metrics, const QString &text)
{
    return metrics.size(0, text).width();
}

QString withoutTrailingSpaces(QString text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

}  // namespace

QString brokenIntoLines(const QFont &font, const QString &text, int width)
{
    const QFontMetrics metrics(font);
    if (text.contains(QLatin1Char('\n')) || shownWidth(metrics, text) <= width)
        return text;
    // A word too wide for a line of its own is broken where the rules let it.
    QStringList pieces;
    for (const QString &word : breakablePieces(text)) {
        if (shownWidth(metrics, withoutTrailingSpaces(word)) > width)
            pieces << breakablePieces(word, true);
        else
            pieces << word;
    }
    QStringList lines;
    QString line;
    for (const QString &piece : qAsConst(pieces)) {
        const QString longer = line + piece;
        if (line.isEmpty() || shownWidth(metrics, withoutTrailingSpaces(longer)) <= width) {
            line = longer;
        } else {
            lines << withoutTrailingSpaces(line);
            line = piece;
        }
    }
    if (!withoutTrailingSpaces(line).isEmpty())
        lines << withoutTrailingSpaces(line);
    return lines.join(QLatin1Char('\n'));
}

int widestUnbrokenPiece(const QFont &font, const QString &text)
{
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString &piece : breakablePieces(text))
        widest = qMax(widest, shownWidth(metrics, withoutTrailingSpaces(piece)));
    return widest;
}

int letterOverhang(const QFont &font, const QString &text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(1e6);
    layout.endLayout();
    // Each letter as drawn, in the font that draws it (a fallback font for a script
    // the font lacks): its ink against its advance.
    qreal reach = 0;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QVector<quint32> glyphs = run.glyphIndexes();
        const QVector<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
        for (int i = 0; i < glyphs.size() && i < advances.size(); ++i) {
            const QRectF ink = font.boundingRect(glyphs.at(i));
            if (!ink.isEmpty())
                reach = qMax(reach, qMax(-ink.left(), ink.right() - advances.at(i).x()));
        }
    }
    return qCeil(reach);
}

int drawnLinesHeight(const QFont &font, const QString &text)
{
    const QFontMetrics metrics(font);
    const QStringList lines = text.split(QLatin1Char('\n'));
    qreal height = 0;
    for (const QString &line : lines) {
        QTextLayout layout(line, font);
        layout.beginLayout();
        QTextLine drawn = layout.createLine();
        if (drawn.isValid()) {
            drawn.setLineWidth(1e6);
            height += drawn.height();
        }
        layout.endLayout();
    }
    // Letters of a script drawn in a fallback font (Arabic's, below the line) may reach
    // past the descent the font's metrics give, which no measure of them here shows: such
    // text in more than one line is given a third of a line more.
    bool fallback = false;
    for (const uint letter : text.toUcs4())
        fallback |= QChar::isLetter(letter) && !metrics.inFontUcs4(letter);
    const int reach = lines.size() > 1 && fallback ? metrics.height() / 3 : 0;
    return qCeil(height) + reach;
}

QFont shrunkToFit(const QFont &font, const QString &text, int width, qreal smallestPointSize)
{
    QFont fitted = font;
    auto fits = [&] { return QFontMetrics(fitted).horizontalAdvance(text) <= width; };
    if (fitted.pixelSize() > 0) {
        // Points to pixels at the usual 96 dots per inch.
        const int smallestPixels = qMax(1, qRound(smallestPointSize * 96.0 / 72.0));
        while (!fits() && fitted.pixelSize() > smallestPixels)
            fitted.setPixelSize(fitted.pixelSize() - 1);
        return fitted;
    }
    while (!fits() && fitted.pointSizeF() - 0.5 >= smallestPointSize)
        fitted.setPointSizeF(fitted.pointSizeF() - 0.5);
    return fitted;
}

}  // namespace TextFit
