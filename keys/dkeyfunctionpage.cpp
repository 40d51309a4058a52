/*
 * The shared base of the key-function pages. loadKeyInfo takes a snapshot of the clicked key, its
 * caption and the current profile index and layer file from the data manager. saveKeyItem later
 * writes to exactly that snapshot, replacing the key's item in one batched write, and reports the
 * result through signals. The remaining helpers build theme-based style sheets and fonts, and
 * widen buttons so their texts are not squeezed.
 */
#include "keys/dkeyfunctionpage.h"
#include "model/logcategories.h"

#include "appcore/ddatamanager.h"
#include "appcore/keynametext.h"
#include "sdk/tavrixxml.h"
#include "widgets/readablecolour.h"

#include <QPushButton>

DKeyFunctionPage::DKeyFunctionPage(QWidget *parent) : QWidget(parent)
{ }

void DKeyFunctionPage::loadKeyInfo()
{
    const DDataManager *dm = DDataManager::getInstance();
    // Selecting another key afterwards does not move the target of a save; only the next load
    // does.
    m_keyCode = dm->getClickedKeyCode();
    m_keyName = dm->getClickedKeyChar();
    m_profileIndex = dm->getCurProfileIndex();
    m_profilePath = dm->getCurProfilePath();
}

QString DKeyFunctionPage::shownKeyName() const
{
    // A key code of -1 means no key is selected, and the page then shows the no-key text.
    return m_keyCode == -1 ? KeyNameText::noKey() : KeyNameText::readableKey(m_keyCode, m_keyName);
}

bool DKeyFunctionPage::saveKeyItem(int operateType, const QByteArray &param1, const QByteArray &param2,
                                   const QByteArray &value, const std::function<bool()> &alongside)
{
    const QByteArray index = QByteArray::number(m_profileIndex);
    const QByteArray code = QByteArray::number(m_keyCode);
    const QByteArray name = m_keyName.toUtf8();
    // The old item goes and the new one comes in one write of the file, together
    // with what the new item needs: a kill in between must not leave the key with
    // neither, nor bound to something the file does not hold.
    CTavrixXMLBatch batch(m_profilePath);
    // The && chain stops at the first failure: if alongside returns false nothing is deleted, and
    // the add is tried only after the delete has succeeded.
    const bool deleted
        = (!alongside || alongside()) && CTavrixXML_DeleteProFileMacroWithKeyInfoItem(m_profilePath, index, code, name);
    const bool added = deleted
        && CTavrixXML_AddProFileMacroWithKeyInfoItem(m_profilePath, index, code, name, QByteArray::number(operateType),
                                                     param1, param2, value)
        && batch.commit();
    if (!added) {
        // A failed write must not read as success: the key keeps whatever the
        // store still holds, and the host says the save failed.
        noteStoreFailure();
        qCDebug(lcKeys) << "Key item not stored:" << m_profilePath << index << code << operateType;
        emit sigCustomKeyInfoSaveFailed(operateType, SaveFailure_StoreWrite);
        return false;
    }
    // The keyboard view is told to redraw this key before success is reported.
    emit sigShouldUpdateKeyboard(m_keyCode);
    emit sigCustomKeyInfoSaveSuccessful();
    return true;
}

void DKeyFunctionPage::noteStoreFailure()
{
    m_storeFailure = CTavrixXML_FailureText(CTavrixXML_LastFailure());
}

QString DKeyFunctionPage::titleSheet()
{
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    return QStringLiteral("QLabel{ color: rgb(%1); }").arg(theme.TextDefaultColor);
}

QString DKeyFunctionPage::keyCaptionSheet()
{
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    return QStringLiteral("QLabel#label_KeyChar{ color: rgb(%1); border: 3px solid rgb(%2); border-radius: 8px; }")
        .arg(theme.TextCheckedColor, ReadableColour::outlineText(theme.DeviceRightBgColor, theme.DeviceBorderColor));
}

void DKeyFunctionPage::keepTextsWhole(std::initializer_list<QPushButton *> buttons)
{
    // For example, a button whose text needs 90 px gets a minimum of 90, and one that needs 60
    // keeps 75.
    constexpr int kDesignedButtonWidth = 75;
    for (QPushButton *button : buttons) {
        // Polishing first applies the style sheet and font, so sizeHint measures the text as it
        // will actually be drawn.
        button->ensurePolished();
        button->setMinimumWidth(qMax(kDesignedButtonWidth, button->sizeHint().width()));
    }
}

QString DKeyFunctionPage::buttonSheet()
{
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    return QStringLiteral("QPushButton{ border-radius: 8px; border: 3px solid rgb(%1); background-color: rgb(%2); "
                          "color: rgb(%3); }"
                          "QPushButton:hover{ background-color: rgb(%4); border: 3px solid rgb(%6); }"
                          "QPushButton:pressed{ color: rgb(%6); background-color: rgb(%5); "
                          "border: 3px solid rgb(%6); }")
        .arg(ReadableColour::outlineText(theme.DeviceRightBgColor, theme.DeviceBorderColor), theme.DeviceRightBgColor,
             theme.TextDefaultColor, theme.DeviceRightBgColor, theme.DeviceRightBgColor, theme.TextCheckedColor);
}

QFont DKeyFunctionPage::themeFont(int pointSize)
{
    QFont font = DDataManager::getInstance()->getFont(1);
    // Only the point size is changed; the font's other properties come from the data manager's
    // font as they are.
    font.setPointSize(pointSize);
    return font;
}
