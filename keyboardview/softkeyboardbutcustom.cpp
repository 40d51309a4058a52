#include "keyboardview/softkeyboardbutcustom.h"
#include "widgets/focusring.h"

#include "appcore/keynametext.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QTextBoundaryFinder>

namespace {

// %1 the text colour, %2 the caption's point size.
const char *const kSelectedTextPattern
    = "color:%1; font: 75 %2pt \"Microsoft YaHei\"; border-bottom: 1px solid %1; border-radius:3px;";
const char *const kNormalTextPattern
    = "color:%1; font: 75 %2pt \"Microsoft YaHei\"; border-bottom: 0px solid #7F8386; border-radius:3px;";
const char *const kBackgroundPattern = "background-color:rgb(%1);";

constexpr qreal kCaptionPoints = 7.0;
// A key made small (the keyboard fitted to a small screen) draws a caption that does
// not fit it a little smaller, but never below this, where it would no longer read.
constexpr qreal kSmallestCaptionPoints = 6.0;
constexpr qreal kCaptionPointStep = 0.5;
// A little room either side, so no letter touches the key's edge.
constexpr int kSideRoom = 2;

// Whether every line of text lies whole inside width x height.
bool fitsWhole(const QString &text, const QFontMetrics &metrics, int width, int height)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.size() * metrics.height() > height)
        return false;
    for (const QString &line : lines) {
        if (metrics.horizontalAdvance(QString(line).replace(QStringLiteral("&&"), QStringLiteral("&"))) > width)
            return false;
    }
    return true;
}

bool hyphenates(QChar c)
{
    return c.isLetter()
        && (c.script() == QChar::Script_Latin || c.script() == QChar::Script_Cyrillic
            || c.script() == QChar::Script_Greek);
}

// A single word too wide for its key, broken on two lines where both fit and are
// nearest in length: with a hyphen in a script that breaks words that way, or where
// the script allows a line to break without one (between most Chinese or Japanese
// characters). Unchanged when two lines do not fit the height or no break fits.
QString brokenWithinWord(const QString &text, const QFontMetrics &metrics, int width, int height)
{
    if (text.contains(QLatin1Char('\n')) || 2 * metrics.height() > height)
        return text;
    QTextBoundaryFinder lineBreaks(QTextBoundaryFinder::Line, text);
    QString best;
    int bestBalance = 0;
    for (int i = 1; i < text.size(); ++i) {
        const bool hyphen = i >= 2 && i + 1 < text.size() && hyphenates(text.at(i - 1)) && hyphenates(text.at(i));
        lineBreaks.setPosition(i);
        if (!hyphen && !lineBreaks.isAtBoundary())
            continue;
        const QString first = text.left(i) + (hyphen ? QStringLiteral("-") : QString());
        const QString second = text.mid(i);
        const int balance = qAbs(metrics.horizontalAdvance(first) - metrics.horizontalAdvance(second));
        if (metrics.horizontalAdvance(first) <= width && metrics.horizontalAdvance(second) <= width
            && (best.isEmpty() || balance < bestBalance)) {
            best = first + QLatin1Char('\n') + second;
            bestBalance = balance;
        }
    }
    return best.isEmpty() ? text : best;
}

// The longest start of word that fits width as one line of a wrapped caption: ending
// after a '/', before a break the script allows, or with a hyphen in a script that
// breaks words that way. 0 where no start fits.
int fittingStart(const QString &word, const QFontMetrics &metrics, int width, QString *piece)
{
    QTextBoundaryFinder lineBreaks(QTextBoundaryFinder::Line, word);
    for (int i = word.size() - 1; i >= 1; --i) {
        const bool hyphen = i >= 2 && hyphenates(word.at(i - 1)) && hyphenates(word.at(i));
        lineBreaks.setPosition(i);
        if (!hyphen && word.at(i - 1) != QLatin1Char('/') && !lineBreaks.isAtBoundary())
            continue;
        const QString candidate = word.left(i) + (hyphen ? QStringLiteral("-") : QString());
        if (metrics.horizontalAdvance(candidate) <= width) {
            *piece = candidate;
            return i;
        }
    }
    return 0;
}

// A caption of several words (a key's name in some languages) wrapped on as many
// lines as the height holds, word by word, a word wider than a line broken within.
// Unchanged where it does not fit so.
QString wrappedOnLines(const QString &text, const QFontMetrics &metrics, int width, int height)
{
    const int maxLines = height / qMax(1, metrics.height());
    if (maxLines < 2 || text.contains(QLatin1Char('\n')))
        return text;
    QStringList lines;
    QString line;
    for (QString word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString joined = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (metrics.horizontalAdvance(joined) <= width) {
            line = joined;
            continue;
        }
        if (!line.isEmpty())
            lines << line;
        QString piece;
        while (metrics.horizontalAdvance(word) > width) {
            const int taken = fittingStart(word, metrics, width, &piece);
            if (taken == 0)
                return text;
            lines << piece;
            word = word.mid(taken);
        }
        line = word;
    }
    if (!line.isEmpty())
        lines << line;
    return lines.size() > maxLines ? text : lines.join(QLatin1Char('\n'));
}

// Backgrounds of the coloured states 2, 3 and 4.
const char *const kStateBackgrounds[]
    = {"background-color:#2c74c1;", "background-color:#22ba20;", "background-color:#E81122;"};

}  // namespace

SoftKeyboardButCustom::SoftKeyboardButCustom(QWidget *parent) : SoftKeyboardButCustom(0, parent)
{ }

SoftKeyboardButCustom::SoftKeyboardButCustom(int kind, QWidget *parent)
    : QToolButton(parent)
    , m_kind(kind)
    , m_highlightColor(QStringLiteral("#FF3135"))
    , m_textColor(QStringLiteral("#c3c3c3"))
    , m_captionPoints(kCaptionPoints)
    , m_backgroundStyle("background-color:#4b4b4b;")
{
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Chosen from the keyboard too: the soft keyboard moves among its keys with the
    // arrow keys; the ring shows which one has the focus.
    setFocusPolicy(Qt::StrongFocus);
    FocusRing::attach(this, 1);
    if (m_kind == 1)
        installEventFilter(this);
    applyLook(0);
}

QString SoftKeyboardButCustom::shownText(int keyDec, const QString &keyCharacter)
{
    // What the cap shows ("7&" stays "7&": a single & would mark a mnemonic).
    return KeyNameText::capCaption(keyDec, keyCharacter).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QString SoftKeyboardButCustom::fittedText(const QString &text, const QFontMetrics &metrics, int width, int height)
{
    if (metrics.horizontalAdvance(text) <= width || text.contains(QLatin1Char('\n')))
        return text;
    // Two lines, broken after a '/' or '.' or at the space nearest the middle.
    int best = -1;
    for (int i = 1; i + 1 < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('/') && c != QLatin1Char('.') && c != QLatin1Char(' '))
            continue;
        if (best < 0 || qAbs(i - text.size() / 2) < qAbs(best - text.size() / 2))
            best = i;
    }
    if (best < 0 || 2 * metrics.height() > height)
        return text;
    const bool kept = text.at(best) != QLatin1Char(' ');
    const QString first = text.left(kept ? best + 1 : best);
    const QString second = text.mid(best + 1);
    return first + QLatin1Char('\n') + second;
}

void SoftKeyboardButCustom::setKeySize(int w, int h)
{
    m_width = w;
    m_height = h;
    setFixedSize(w, h);
    showCaption();
}

void SoftKeyboardButCustom::setKeyInfo(int keyDec, const QString &keyCharacter)
{
    m_keyDec = keyDec;
    m_caption = keyCharacter;
    // The cap may show an abbreviation or a symbol; a screen reader and the tip say
    // the key's full name, in the user's language.
    const QString name = KeyNameText::readableKey(keyDec, keyCharacter);
    setAccessibleName(name);
    setToolTip(name);
    showCaption();
}

void SoftKeyboardButCustom::showCaption()
{
    // The new caption size set below comes back here as a font change, and so does a
    // change other code makes to the sheet it sets (a weight raised for joined scripts):
    // those are measured once this one has set the size, not in between.
    if (m_fittingCaption)
        return;
    const QScopedValueRollback<bool> fitting(m_fittingCaption, true);
    // Measured in the font of the key's own style sheet.
    ensurePolished();
    const QString text = shownText(m_keyDec, m_caption);
    const int room = width() - 2 * kSideRoom;
    if (room <= 0) {
        setText(text);
        return;
    }
    // At the largest size, from the caption's own down, at which the name fits on one
    // line or two broken at a space, '/' or '.'; where the name needs a smaller size than
    // what the key bears printed (the kana of a Japanese key, the yen sign) that legend
    // shows, at its larger size: a printed legend reads better than a name squeezed
    // small. Only where neither fits so is a name broken within a word, or a name of
    // several words wrapped on more lines where the key is high enough, at the largest
    // size that lets it fit. What fits nowhere shows as it always did.
    QFont captionFont = font();
    qreal points = kCaptionPoints;
    QString shown;
    bool fits = false;
    QStringList texts {text};
    const QString legend = KeyNameText::keyLegend(m_keyDec);
    if (!legend.isEmpty())
        texts << legend;
    const auto fitAtSize = [&](const QString &tried, int pass, qreal size) {
        captionFont.setPointSizeF(size);
        const QFontMetrics metrics(captionFont);
        const QString candidate = pass == 0 ? fittedText(tried, metrics, room, height())
            : pass == 1                     ? brokenWithinWord(tried, metrics, room, height())
                                            : wrappedOnLines(tried, metrics, room, height());
        if (!fitsWhole(candidate, metrics, room, height()))
            return false;
        shown = candidate;
        points = size;
        return true;
    };
    for (qreal size = kCaptionPoints; !fits && size > kSmallestCaptionPoints - kCaptionPointStep / 2;
         size -= kCaptionPointStep) {
        for (const QString &tried : qAsConst(texts)) {
            fits = fitAtSize(tried, 0, size);
            if (fits)
                break;
        }
    }
    for (int i = 0; i < texts.size() && !fits; ++i) {
        for (int pass = 1; pass < 3 && !fits; ++pass) {
            for (qreal size = kCaptionPoints; !fits && size > kSmallestCaptionPoints - kCaptionPointStep / 2;
                 size -= kCaptionPointStep)
                fits = fitAtSize(texts.at(i), pass, size);
        }
    }
    if (!fits) {
        captionFont.setPointSizeF(kCaptionPoints);
        shown = fittedText(text, QFontMetrics(captionFont), room, height());
    }
    if (!qFuzzyCompare(points, m_captionPoints)) {
        m_captionPoints = points;
        applyLook(m_state);
    }
    setText(shown);
}

bool SoftKeyboardButCustom::event(QEvent *event)
{
    const bool handled = QToolButton::event(event);
    if (event->type() == QEvent::FontChange && m_keyDec != 0)
        showCaption();
    return handled;
}

void SoftKeyboardButCustom::applyLook(int state)
{
    const QString points = QString::number(m_captionPoints);
    const QString selectedText = QString::fromLatin1(kSelectedTextPattern).arg(m_highlightColor, points);
    const QString normalText = QString::fromLatin1(kNormalTextPattern).arg(m_textColor, points);
    if (state == 1)
        setStyleSheet(selectedText + m_backgroundStyle);
    else if (state >= 2 && state <= 4)
        setStyleSheet(normalText + kStateBackgrounds[state - 2]);
    else
        setStyleSheet(normalText + m_backgroundStyle);
}

void SoftKeyboardButCustom::setKeyState(int state)
{
    m_state = state;
    applyLook(state);
}

void SoftKeyboardButCustom::setThemeColors(const QString &textColor, const QString &highlightColor,
                                           const QString &buttonColor)
{
    m_highlightColor = QStringLiteral("rgb(%1)").arg(highlightColor);
    m_textColor = QStringLiteral("rgb(%1)").arg(textColor);
    m_backgroundStyle = QString(kBackgroundPattern).arg(buttonColor);
    applyLook(m_state);
}

void SoftKeyboardButCustom::paintEvent(QPaintEvent *)
{
    // As QToolButton paints, but the caption reads in the key's own direction: a
    // painter starts in the application's, which would show "1!" as "!1" in Arabic.
    QStylePainter painter(this);
    painter.setLayoutDirection(layoutDirection());
    QStyleOptionToolButton option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
}

void SoftKeyboardButCustom::enterEvent(QEvent *event)
{
    if (m_kind == 0)
        applyLook(1);
    QToolButton::enterEvent(event);
}

void SoftKeyboardButCustom::leaveEvent(QEvent *event)
{
    if (m_kind == 0 && m_restoreOnLeave)
        applyLook(0);
    QToolButton::leaveEvent(event);
}

void SoftKeyboardButCustom::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        if (!event->isAutoRepeat())
            click();
        return;
    }
    QToolButton::keyPressEvent(event);
}

bool SoftKeyboardButCustom::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent *>(event)->button() == Qt::RightButton)
                Q_EMIT sigButtonMouseRightKeyClicked(m_keyDec, m_caption);
            break;
        case QEvent::Enter: Q_EMIT sigCustomButMouseEnter(); break;
        case QEvent::Leave: Q_EMIT sigCustomButMouseLeave(); break;
        default: break;
        }
    }
    return QToolButton::eventFilter(watched, event);
}
