/*
 * Builds the picker of all keys from a JSON key list in the resources and relays clicks on its
 * keys. The constructor makes one flow layout for each of the three group areas and loads the list
 * at once. parseKeyboardInfo turns each entry of groups 1 to 3 into a DAllKeysItemKey in the
 * matching layout and records its code and caption in m_keysMap. It then gathers every button into
 * one FocusGroup and signals that loading has finished. A click is reported as the clicked
 * button's code and caption.
 */
#include "advancedkeys/dallkeysshowpage.h"
#include "model/logcategories.h"

#include "advancedkeys/dallkeysitemkey.h"
#include "keyboardview/layoutjson.h"
#include "ui_dallkeysshowpage.h"
#include "widgets/flowlayout.h"
#include "widgets/focusgroup.h"

#include <QFile>

namespace {

constexpr int kApostropheKey = 52;

}  // namespace

DAllKeysShowPage::DAllKeysShowPage(QWidget *parent) : QWidget(parent), ui(new Ui::DAllKeysShowPage)
{
    ui->setupUi(this);
    ui->label_15->setText(QObject::tr("Key Combination"));
    ui->label_16->setText(QObject::tr("Normal Keys"));
    ui->label_17->setText(QObject::tr("Special Keys"));
    QWidget *areas[3] = {ui->widget_KeyCombination, ui->widget_NormalKeys, ui->widget_SpecialKeys};
    // Area i gets m_groups[i], so group g of the file fills m_groups[g - 1].
    for (int i = 0; i < 3; ++i)
        m_groups[i] = new FlowLayout(areas[i], -1, -1, -1);
    loadKeyboardInfo();
}

DAllKeysShowPage::~DAllKeysShowPage()
{
    delete ui;
}

void DAllKeysShowPage::loadKeyboardInfo()
{
    QFile file(QStringLiteral(":/images/configDir/AllKeysInfo.config"));
    // On a failed open no button is made, the focus group is never built and the loaded signal is
    // never sent.
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcKeys) << "The keyboard layout file cannot be read:";
        return;
    }
    parseKeyboardInfo(file.readAll());
}

void DAllKeysShowPage::parseKeyboardInfo(const QByteArray &text)
{
    // A failed parse still runs the code below: the focus group is built from whatever buttons the
    // layouts hold, and the loaded signal is sent.
    const LayoutJson::Ptr root = LayoutJson::parseFirstValue(text);
    if (root) {
        for (int group = 1; group <= 3; ++group) {
            const cJSON *keys = cJSON_GetObjectItemCaseSensitive(root.get(), LayoutJson::rowName(group).constData());
            if (!cJSON_IsArray(keys))
                continue;
            const int count = cJSON_GetArraySize(keys);
            for (int i = 0; i < count; ++i) {
                const cJSON *entry = cJSON_GetArrayItem(keys, i);
                int code = 0;
                // An entry without a key code cannot be picked.
                if (!LayoutJson::intMember(entry, "Dec", &code))
                    continue;
                QString caption = LayoutJson::caption(cJSON_GetObjectItemCaseSensitive(entry, "Character"));
                // The apostrophe key's value is a lone double quote, which the caption rule removes.
                if (code == kApostropheKey)
                    caption = QStringLiteral("' \"");
                auto *button = new DAllKeysItemKey;
                connect(button, &QPushButton::clicked, this, &DAllKeysShowPage::onKeyButtonClicked);
                button->setMinimumSize(30, 30);
                button->setKeyInfo(code, caption);
                m_groups[group - 1]->addWidget(button);
                // A repeated code replaces the earlier caption in the map, while both buttons stay
                // in the layout.
                m_keysMap.insert(code, caption);
            }
        }
    }
    // Over a hundred keys: one Tab stop together, the arrow keys move among them and
    // Space or Return picks, as in the keyboard picture.
    QList<QWidget *> keys;
    for (FlowLayout *group : m_groups)
        for (int i = 0; i < group->count(); ++i)
            if (QWidget *w = group->itemAt(i)->widget())
                keys << w;
    // Created once; a later parse hands the same group the current list of every button.
    if (!m_keyStop)
        m_keyStop = new FocusGroup(this);
    m_keyStop->setMembers(keys);
    Q_EMIT sigAllKeysInfoAlreadyLoadedA();
}

void DAllKeysShowPage::onKeyButtonClicked()
{
    // sender() is the clicked button; a call that does not come from a DAllKeysItemKey is ignored.
    auto *button = qobject_cast<DAllKeysItemKey *>(sender());
    if (!button)
        return;
    Q_EMIT sigKeyListClicked(button->keyDec(), button->keyCharacter());
}
