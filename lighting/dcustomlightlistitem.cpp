/*
 * Shows one stored custom light name and lets a double click open an editor for it; a confirmed
 * new name is written to the current profile before the row shows it. The owning page learns of
 * clicks, of the box being ticked and of each rename outcome through signals. It drives the row
 * back through setCustomLightInfo, setSelected, applyTheme and setUsingChecked. setSelected builds
 * its style sheets from colour and font fields that applyTheme fills, so applyTheme has to run
 * before the row looks right.
 */
#include "lighting/dcustomlightlistitem.h"

#include "appcore/ddatamanager.h"
#include "appcore/keynametext.h"
#include "sdk/tavrixxml.h"
#include "ui_dcustomlightlistitem.h"
#include "widgets/readablecolour.h"
#include "widgets/textfit.h"

#include <QMouseEvent>

DCustomLightListItem::DCustomLightListItem(QWidget *parent) : QWidget(parent), ui(new Ui::DCustomLightListItem)
{
    ui->setupUi(this);
    // The name comes from the store file: shown as it is, never as markup.
    TextFit::showPlainly(this);
    ui->pushButton_CustomOperate->hide();
    // Rows start on the plain name page. Only a double click moves a row to the rename page.
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
    ui->checkBox->setAccessibleName(tr("Use this custom light"));
    ui->pushButton_Save->setAccessibleName(tr("Save"));
    ui->pushButton_Cancel->setAccessibleName(tr("Cancel"));
}

DCustomLightListItem::~DCustomLightListItem()
{
    delete ui;
}

void DCustomLightListItem::setCustomLightInfo(QString index, QString name, QString usingText, int usingState)
{
    m_index = index;
    m_name = name;
    m_usingText = usingText;
    m_usingState = usingState;
    // Only the exact text "Using" ticks the box; any other text, including an empty one, leaves it
    // unticked. setChecked does not emit clicked, so this never reaches on_checkBox_clicked.
    ui->checkBox->setChecked(usingText == QLatin1String("Using"));
    retranslateName();
}

void DCustomLightListItem::retranslateName()
{
    // A default set's stored English name is shown in the interface's language.
    ui->label_CustomItemName->setText(KeyNameText::customLight(m_name));
}

void DCustomLightListItem::applyTheme()
{
    // These values are cached so that setSelected can rebuild the frame and label sheets without
    // reading the theme again.
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    m_selectedBg = theme.MacroListItemSelectedColor;
    m_hoverBg = theme.MacroListItemHoverColor;
    m_normalBg = theme.DeviceRightBgColor;
    m_textColour = theme.TextDefaultColor;
    m_selectedTextColour = theme.TextCheckedColor;
    m_fontFamily = theme.TextFont;
    // The border colour comes from ReadableColour::outlineText, which chooses it against the panel
    // background. %4, the checked text colour, serves as the border for both the hover and pressed
    // states.
    ui->lineEdit_CustomItemName->setStyleSheet(
        QStringLiteral("\t\t\t\tQLineEdit\t\t\t\t{\t\t\t\t\tcolor: rgb(%1);\t\t\t\t\tbackground-color: "
                       "rgb(%2);\t\t\t\t\tborder: 1px solid rgb(%3);\t\t\t\t}\t\t\t\tQLineEdit:hover\t\t\t\t{\t\t\t\t"
                       "\tborder: 1px solid rgb(%4);\t\t\t\t}\t\t\t\tQLineEdit:pressed\t\t\t\t{\t\t\t\t\tborder: 1px "
                       "solid rgb(%4);\t\t\t\t}\t\t")
            .arg(theme.TextDefaultColor, theme.DeviceRightBgColor,
                 ReadableColour::outlineText(theme.DeviceRightBgColor, theme.DeviceBorderColor),
                 theme.TextCheckedColor));
    // Reapplies the current selection so that the frame and label take the new theme colours at
    // once.
    setSelected(m_selected);
}

void DCustomLightListItem::setSelected(bool selected)
{
    m_selected = selected;
    const QString labelSheet = QStringLiteral("QLabel#label_CustomItemName{color: rgb(%1); font: 75 9pt \"%2\";}");
    if (selected) {
        // The selected sheet has no hover rule, so hovering a chosen row keeps its selected
        // background.
        ui->frame_5->setStyleSheet(QStringLiteral("QFrame#frame_5{ border: none; border-bottom: 0px solid "
                                                  "rgb(50,50,50);} QFrame#frame_5{\tbackground-color: rgb(%1); }")
                                       .arg(m_selectedBg));
        ui->label_CustomItemName->setStyleSheet(labelSheet.arg(m_selectedTextColour, m_fontFamily));
    } else {
        ui->frame_5->setStyleSheet(QStringLiteral("QFrame#frame_5{ border: none; border-bottom: 0px solid "
                                                  "rgb(50,50,50); background-color: rgb(%1); } "
                                                  "QFrame#frame_5:hover{ background-color: rgb(%2); }")
                                       .arg(m_normalBg, m_hoverBg));
        ui->label_CustomItemName->setStyleSheet(labelSheet.arg(m_textColour, m_fontFamily));
    }
}

void DCustomLightListItem::setUsingChecked(bool checked)
{
    // The blocker silences the box's signals until it leaves scope, so the page can set the tick
    // without being told of its own change.
    const QSignalBlocker blocker(ui->checkBox);
    ui->checkBox->setChecked(checked);
}

void DCustomLightListItem::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    // The base handler runs first. After it, a press of any mouse button reports the row's index
    // and its current stored name.
    Q_EMIT sigCustomLightItemMouseClicked(m_index, m_name);
}

void DCustomLightListItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    QWidget::mouseDoubleClickEvent(event);
    // The editor is filled with the translated name. Saving without any edit therefore stores that
    // displayed text, not the stored English one.
    ui->lineEdit_CustomItemName->setText(KeyNameText::customLight(m_name));
    ui->stackedWidget->setCurrentWidget(ui->page_ModifyName);
}

void DCustomLightListItem::on_checkBox_clicked()
{
    // A click on a ticked box unticks it. The tick is put back silently, so a row can never take
    // its own light out of use.
    if (!ui->checkBox->isChecked()) {
        // Lights are only taken out of use by the page, when another takes their slot.
        setUsingChecked(true);
        return;
    }
    // Only ticking is reported, so the signal always carries true.
    Q_EMIT sigCustomLightUsingStatus(true);
    ui->checkBox->clearFocus();
}

void DCustomLightListItem::on_pushButton_Save_clicked()
{
    const QString name = ui->lineEdit_CustomItemName->text();
    // An empty name keeps the editor open. A name made only of spaces is not empty and goes on to
    // be stored.
    if (name.isEmpty()) {
        Q_EMIT sigModifyCustomLightItemNameIsEmpty();
        return;
    }
    DDataManager *dm = DDataManager::getInstance();
    const QByteArray path = dm->getCurProfilePath();
    // With no current profile path, nothing is written and the new name lives only in this row.
    if (!path.isEmpty()
        && !CTavrixXML_ModifyProFileCustomLightNodeName(path, QByteArray::number(dm->getCurProfileIndex()),
                                                        m_index.toLatin1(), name.toUtf8())) {
        // The failure reason is read straight after the failed call. When it is empty, a generic
        // message is sent instead.
        const QString reason = CTavrixXML_FailureText(CTavrixXML_LastFailure());
        Q_EMIT sigModifyCustomLightItemNameFailed(reason.isEmpty() ? tr("Renaming the custom light failed") : reason);
        return;
    }
    // The typed text becomes the stored name and is shown as typed. A later retranslateName passes
    // it through KeyNameText again.
    m_name = name;
    ui->label_CustomItemName->setText(name);
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
    Q_EMIT sigModifyCustomLightItemNameSuccess();
}

void DCustomLightListItem::on_pushButton_Cancel_clicked()
{
    // Cancelling only switches pages. The typed text stays in the editor until the next double
    // click refills it.
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
}
