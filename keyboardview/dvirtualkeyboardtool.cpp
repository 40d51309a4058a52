/*
 * Wraps a soft keyboard page in a titled frame: it builds the page in the given mode, loads the
 * layout for kProductName, and passes each key click on as the key code alone. Theme, translation
 * and highlight calls style the tool's own title and border, then go through to the page.
 */
#include "keyboardview/dvirtualkeyboardtool.h"

#include "appcore/ddatamanager.h"
#include "keyboardview/dsoftkeyboardpage.h"
#include "ui_dvirtualkeyboardtool.h"
#include "widgets/arrowwidget.h"
#include "widgets/readablecolour.h"

DVirtualKeyboardTool::DVirtualKeyboardTool(int mode, QWidget *parent)
    : QWidget(parent), ui(new Ui::DVirtualKeyboardTool)
{
    ui->setupUi(this);
    ui->label->setText(QObject::tr("Virtual Keyboard"));
    m_softKeyboard = new DSoftKeyboardPage(ui->frame_SoftKeyboard);
    // The mode must be set before the user clicks. In mode 1, clicked keys stay highlighted once
    // highlighting is switched on.
    m_softKeyboard->setMode(mode);
    connect(m_softKeyboard, &DSoftKeyboardPage::sigSoftKeyboardClicked, this,
            &DVirtualKeyboardTool::onSoftKeyboardClicked);
    // Loading also hands the data manager the caption and virtual-key tables of this layout.
    m_softKeyboard->loadKeyboardInfo(QString::fromLatin1(kProductName));
    ui->frame_SoftKeyboard->layout()->addWidget(m_softKeyboard);
}

DVirtualKeyboardTool::~DVirtualKeyboardTool()
{
    delete ui;
}

void DVirtualKeyboardTool::retranslateTexts()
{
    // retranslateUi resets the label to its text from the form, so the title is set again after
    // it.
    ui->retranslateUi(this);
    ui->label->setText(QObject::tr("Virtual Keyboard"));
    // Any caption that changes here is also pushed into the data manager's caption table.
    m_softKeyboard->retranslateCaptions();
}

void DVirtualKeyboardTool::applyTheme()
{
    DDataManager *dm = DDataManager::getInstance();
    const ThemeColorInfo theme = dm->getThemeColorInfo();
    ui->frame_255->setStyleSheet(QStringLiteral("QFrame#frame_255{border:none; border-bottom: 2px solid rgb(%1);}")
                                     .arg(theme.DeviceBorderColor));
    QFont font = dm->getFont(1);
    font.setPointSize(12);
    ui->label->setFont(font);
    // The title lies on the pop-up's bubble, not on the page the accent colour is made for.
    const QColor title = ReadableColour::on(ArrowWidget::colorFromThemeText(theme.AllBgColor),
                                            ArrowWidget::colorFromThemeText(theme.TextCheckedColor),
                                            ReadableColour::kDrawnTextContrast);
    ui->label->setStyleSheet(QStringLiteral("QLabel#label{color: rgb(%1);}").arg(ReadableColour::sheetText(title)));
    m_softKeyboard->applyTheme();
}

void DVirtualKeyboardTool::setKeyHighlightEnabled(bool enabled)
{
    m_softKeyboard->setKeyHighlightEnabled(enabled);
}

void DVirtualKeyboardTool::highlightKey(int keyDec)
{
    m_softKeyboard->highlightKey(keyDec);
}

void DVirtualKeyboardTool::clearKeyHighlights()
{
    m_softKeyboard->clearKeyHighlights();
}

// The caption is dropped: listeners get only the key code.
void DVirtualKeyboardTool::onSoftKeyboardClicked(int keyDec, const QString &)
{
    Q_EMIT sigSoftKeyboardClicked_VirtualKB(keyDec);
}
