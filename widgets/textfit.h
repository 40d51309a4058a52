#pragma once

#include <QString>

#include <QFont>

class QAbstractButton;
class QLabel;
class QWidget;

// Texts in widgets whose width the design fixes. A text that does not fit is shown
// cut with an ellipsis and the whole text becomes the widget's tool tip; the cut
// is redone when the widget's size, font or style changes. Button texts are shown
// literally: an '&' is doubled so that it is not taken as a mnemonic.
namespace TextFit {

void setText(QLabel *label, const QString &text);
void setText(QAbstractButton *button, const QString &text);

// A word-wrapped label that must show all its lines: its minimum height follows the
// height its text needs at its current width, so the layout makes room for it; and
// its letters whole: its text keeps as much room from its sides as its letters reach
// past their advances (letterOverhang). Called again after the label's text changes.
void keepWrappedLinesVisible(QLabel *label);

// How far, in pixels, the text's letters reach past their advances, as drawn (a script
// the font lacks in its fallback font): a letter that ends a line as wide as its widget
// is cut off there by that much. Arabic's final letters reach left past theirs.
int letterOverhang(const QFont &font, const QString &text);

// Texts from a keyboard, a bootloader or a file (model names, serials, profile,
// macro and key names, paths) are shown as they are, never as markup: every label
// under root (root included) shows its text plainly.
void showPlainly(QWidget *root);

// A tool tip that shows the text as it is: Qt takes a tip for markup whenever
// Qt::mightBeRichText says so, so such a text is escaped inside a tip that keeps its
// spaces and line breaks.
QString plainTip(const QString &text);

// The text last given to setText (the widget's own text for other widgets).
QString fullText(const QWidget *widget);

// Width the widget has for its text: the contents rectangle, less the indicator of
// a check box or radio button and the icon of a button.
int textRoom(const QWidget *widget);

// The least width, from `least` up to `most`, at which the text word-wrapped in the
// font takes at most `lines` lines (as a word-wrapped label lays it out): for
// explanations a panel widens for until they take that many lines. `most` when the
// text needs more lines even there.
int roomForLines(const QFont &font, const QString &text, int lines, int least, int most);

// A one-line text broken into lines of at most `width` pixels in the font, for a check
// box, button or label that cannot wrap by itself: lines break where the language lets
// them (after a space, which goes; between Chinese or Japanese characters, which have
// none; Korean only at its spaces), after a '/' and before a '(', so
// "Press(Trigger)/Release(Reset)" breaks too; a sign or number stays with its word
// ("Brightness +", "Direction +1"). A Korean word wider than `width` is broken between
// its syllables; another piece wider than `width` keeps a line of its own. The text as it
// was when it fits.
QString brokenIntoLines(const QFont &font, const QString &text, int width);

// The width of the widest piece brokenIntoLines keeps whole: the least width at which
// the text shows whole in lines.
int widestUnbrokenPiece(const QFont &font, const QString &text);

// The height the text's lines take when drawn, each line as it is (no wrapping): a
// script the font lacks is drawn in a fallback font, whose lines may be taller than the
// font's own, which a widget's size for a text does not count.
int drawnLinesHeight(const QFont &font, const QString &text);

// The font made smaller, in half-point steps down to smallestPointSize, until the
// text's width is at most width: for short texts that must be read whole, as a
// delay or a key combination, where a cut would lose what the text says. The
// smallest such font when even that is too wide; a font sized in pixels shrinks
// by pixels.
QFont shrunkToFit(const QFont &font, const QString &text, int width, qreal smallestPointSize);

}  // namespace TextFit
