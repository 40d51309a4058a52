/*
 * Builds and drives the interactive layer over the keyboard picture. parseKeyboardInfo deletes the
 * earlier buttons and parses the layout through KeyLayoutFile. It then creates a segment button
 * per side-light entry and a key button per key entry, places them offset by kMargin, and files
 * each key in a grid, a code map and a list. Those collections and the frame itself are registered
 * with the DDataManager singleton, and the destructor withdraws them while this frame is still the
 * registered one. Clicks choose a single key or relay a calibration point. Hover and keyboard
 * focus show a tip with the key's stored function, or, after a single-shot rest timer, the travel
 * the keyboard reports back through a data-manager signal.
 */
#include "keyboardview/keyselectframe.h"
#include "model/logcategories.h"

#include "appcore/ddatamanager.h"
#include "appcore/keynametext.h"
#include "keyboardview/keyboardbutcustom.h"
#include "keyboardview/keyboardpicturetable.h"
#include "keyboardview/sidelightbuttoncustom.h"
#include "model/keyoperateinfo.h"
#include "sdk/tavrixrecords.h"
#include "sdk/tavrixxml.h"
#include "ui_keyselectframe.h"
#include "widgets/accessiblecontrols.h"
#include "widgets/focusgroup.h"

#include <algorithm>

#include <QFile>
#include <QFocusEvent>
#include <QTimer>

namespace {

// A function-local static, so every frame shares one lookup and setKeyItemLookup replaces it for
// all of them; it starts as the profile XML reader.
keySelectFrame::KeyItemLookup &itemLookup()
{
    static keySelectFrame::KeyItemLookup lookup = CTavrixXML_SelectProFileKeyOperateInfo;
    return lookup;
}

// Hover colour given to every key of a freshly built layer.
const QColor kLayerHoverColor(220, 40, 45, 255);
// Colour every side-light segment is given when it is built.
const QColor kSegmentStartColor(255, 0, 0);

}  // namespace

keySelectFrame::keySelectFrame(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::keySelectFrame)
    , m_popup(new KeyTipPopup(this))
    , m_travelTimer(new QTimer(this))
    , m_keyFocus(new FocusGroup(this))
{
    ui->setupUi(this);
    // Single-shot, and starting it again restarts the countdown, so each hover or focus step waits
    // one full rest from the latest request.
    m_travelTimer->setSingleShot(true);
    m_travelTimer->setInterval(kTravelRestMs);
    connect(m_travelTimer, &QTimer::timeout, this, &keySelectFrame::onTravelRested);
    // Tab enters the picture at the chosen key; Escape leaves it and drops its tip, also
    // one still waiting for the keyboard's answer.
    m_keyFocus->setEntry([this]() -> QWidget * { return m_currentKey.data(); });
    connect(m_keyFocus, &FocusGroup::sigEscaped, this, [this](QWidget *member) {
        hideFocusTip(qobject_cast<keyboardButCustom *>(member));
        m_popup->hide();
    });
    // Travel answers come back later through the data manager, not as a return value, so the tip
    // is shown from this slot.
    connect(DDataManager::getInstance(), &DDataManager::sigQueryDynamicDisplaySensitivityNum_MouseEnter_BackInfo, this,
            &keySelectFrame::onQueryDynamicDisplaySensitivityNum_BackInfo);
    connect(m_popup, &KeyTipPopup::sigMouseEnter, this, &keySelectFrame::onArrowWidgetMouseEnter);
}

keySelectFrame::~keySelectFrame()
{
    // The buttons die with this layer: nothing may reach them through the data
    // manager afterwards.
    DDataManager *dm = DDataManager::getInstance();
    // Only the registered frame clears the registration, so destroying an older frame does not
    // wipe a newer frame's keys.
    if (dm->getKeySelectFrame() == this) {
        dm->setKeyButtonMap({});
        dm->setKeyButtonList({});
        dm->setKeySelectFrame(nullptr);
    }
    delete ui;
}

void keySelectFrame::setKeyItemLookup(KeyItemLookup lookup)
{
    // An empty std::function would throw bad_function_call when showFunctionTip calls it, so an
    // empty lookup restores the default instead.
    itemLookup() = lookup ? std::move(lookup) : KeyItemLookup(CTavrixXML_SelectProFileKeyOperateInfo);
}

QPoint keySelectFrame::specialEnterOffset(const QString &modelName)
{
    // Pixel offset: x is always 10, and y is 35 for models that KeyboardPictureTable reports with
    // a tall Enter, otherwise 30.
    return QPoint(10, KeyboardPictureTable::hasTallEnter(modelName) ? 35 : 30);
}

keyboardButCustom *keySelectFrame::currentKey() const
{
    return m_currentKey;
}

keyboardButCustom *keySelectFrame::keyAt(int row, int column) const
{
    // Out-of-range coordinates give null instead of indexing past the array; grid cells that no
    // key filled are null as well.
    if (row < 0 || row >= KeyLayoutFile::kRows || column < 0 || column >= KeyLayoutFile::kColumns)
        return nullptr;
    return m_grid[row][column];
}

void keySelectFrame::loadKeyboard(const HidDeviceInfoStu &device)
{
    loadKeyboard(QString::fromLatin1(device.modelName, int(tavrixTextLength(device.modelName))));
}

void keySelectFrame::loadKeyboard(const QString &modelName)
{
    m_modelName = modelName;
    loadKeyboardInfo(modelName);
}

bool keySelectFrame::loadKeyboardInfo(const QString &modelName)
{
    m_modelName = modelName;
    QFile file(KeyLayoutFile::resourcePath(modelName));
    // A failed read still clears the layer and registers it empty, so the data manager holds no
    // pointers to the deleted buttons.
    if (modelName.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        qCDebug(lcKeys) << "The keyboard layout file cannot be read:";
        clearLayer();
        registerWithDataManager();
        Q_EMIT sigKeyboardLoadFailed(modelName);
        return false;
    }
    return parseKeyboardInfo(file.readAll());
}

// Leaves the frame as if nothing had been loaded; it is called both before each parse and on a
// failed read.
void keySelectFrame::clearLayer()
{
    m_sideLights = false;
    m_specialEnter = false;
    m_keyRecords.clear();
    m_segmentRecords.clear();
    m_segmentsByIndex.clear();
    m_keysByCode.clear();
    m_currentKey = nullptr;
    m_popup->hide();
    // A layer read again drops the buttons of its earlier reading.
    qDeleteAll(m_segments);
    m_segments.clear();
    qDeleteAll(m_keys);
    m_keys.clear();
    // The grid is nulled so keyAt never returns a deleted button.
    for (auto &row : m_grid)
        std::fill(std::begin(row), std::end(row), nullptr);
    // The focus group is emptied too, since its members were just deleted.
    m_keyFocus->setMembers({});
}

void keySelectFrame::updateKeyFocusGroup()
{
    // Reading order: row by row from the top, each row from the left.
    QList<keyboardButCustom *> keys = m_keys;
    // Keys are sorted by y, then by x, and stable_sort keeps file order for equal positions. For
    // example, keys at (60,20) and (10,40) come in that order, because 20 < 40.
    std::stable_sort(keys.begin(), keys.end(), [](const keyboardButCustom *a, const keyboardButCustom *b) {
        const QPoint pa = a->keyPosition(), pb = b->keyPosition();
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    QList<QWidget *> members;
    for (keyboardButCustom *key : keys) {
        // Placeholders of the layout's grid have no size: nothing to see, nothing to reach.
        if (key->keyWidth() <= 0 || key->keyHeight() <= 0) {
            key->setFocusPolicy(Qt::NoFocus);
            AccessibleControls::hideFromTree(key);
        } else
            members.append(key);
    }
    m_keyFocus->setMembers(members, this);
}

QColor keySelectFrame::themeColor() const
{
    // TextCheckedColor is read as "r,g,b". Each part is trimmed and clamped to 0..255, and a
    // missing or non-numeric part becomes 0, so "255, 300" gives (255, 255, 0).
    const QStringList parts = DDataManager::getInstance()->getThemeColorInfo().TextCheckedColor.split(',');
    auto part = [&](int i) { return i < parts.size() ? qBound(0, parts[i].trimmed().toInt(), 255) : 0; };
    return QColor(part(0), part(1), part(2));
}

bool keySelectFrame::parseKeyboardInfo(const QByteArray &text)
{
    // Clearing comes first, so a rejected text leaves an empty layer that is still registered
    // below.
    clearLayer();
    const QColor mainColor = themeColor();
    KeyLayout layout;
    if (!KeyLayoutFile::parse(text, KeyLayoutFile::fileName(m_modelName), &layout)) {
        registerWithDataManager();
        Q_EMIT sigKeyboardLoadFailed(m_modelName);
        return false;
    }

    DDataManager *dm = DDataManager::getInstance();
    // Without a header, both flags stay false from clearLayer, and the data manager's
    // special-Enter and device-type settings are left untouched.
    if (layout.hasHeader) {
        m_sideLights = layout.sideLightHave;
        m_specialEnter = layout.specialEnterKey;
        dm->setSpecialEnterKey(m_specialEnter);
        dm->setHidDeviceType(layout.hidDeviceType);
    }
    // The header is applied before any key is built because buildKey reads m_specialEnter.
    // Segments are built before keys so the later-created key buttons stack above them.
    for (const KeyLayoutSegment &segment : layout.segments)
        buildSegment(segment);
    for (const KeyLayoutKey &entry : layout.keys)
        buildKey(entry);
    m_keyRecords = layout.keyRecords();
    m_segmentRecords = layout.segmentRecords();
    // The focus order is built only after all keys exist, because it sorts them by their stored
    // position.
    updateKeyFocusGroup();

    registerWithDataManager();
    // Receivers of this signal find the keys through the data manager, which was updated just
    // before.
    Q_EMIT sigKeyboardAlreadyLoad();

    for (auto &row : m_grid) {
        for (keyboardButCustom *key : row) {
            if (!key)
                continue;
            // The theme colour was read once before building; every key gets the same hover and
            // main colour.
            key->setThemeColors(kLayerHoverColor, mainColor);
            key->setShowKeyColor(true);
        }
    }
    return true;
}

void keySelectFrame::registerWithDataManager()
{
    DDataManager *dm = DDataManager::getInstance();
    dm->setKeyButtonMap(m_keysByCode);
    dm->setKeyButtonList(m_keys);
    dm->setKeySelectFrame(this);
}

void keySelectFrame::buildSegment(const KeyLayoutSegment &s)
{
    auto *segment = new sideLightButtonCustom(this);
    segment->setSegmentSize(s.width, s.height);
    // File coordinates are shifted by kMargin, and the shifted position is also stored in the
    // segment itself.
    const int x = s.posX + KeyLayoutFile::kMargin;
    const int y = s.posY + KeyLayoutFile::kMargin;
    segment->setGeometry(x, y, s.width, s.height);
    segment->setSegmentPosition(x, y);
    segment->setSegmentInfo(s.index, s.validStatus);
    segment->setRounded(false);
    // Segments start hidden; setSideLightsVisible shows them later.
    segment->hide();
    segment->setColor(kSegmentStartColor);
    m_segments.append(segment);
    m_segmentsByIndex.insert(s.index, segment);
}

void keySelectFrame::buildKey(const KeyLayoutKey &entry)
{
    auto *key = new keyboardButCustom(this);
    key->setKeySize(entry.width, entry.height);
    connect(key, &keyboardButCustom::clicked, this, &keySelectFrame::onKeyButtonClicked);
    connect(key, &keyboardButCustom::sigCustomButMouseEnter, this, &keySelectFrame::onCustomButMouseEnter);
    connect(key, &keyboardButCustom::sigCustomButMouseLeave, this, &keySelectFrame::onCustomButMouseLeave);
    key->installEventFilter(this);  // its focus shows and hides its tip
    // Code 40 gets the special Enter shape only when the header flagged it; the shape is always 1.
    if (entry.code == 40 && m_specialEnter) {
        key->setSpecialEnter(true);
        key->setSpecialEnterShape(1);
        const QPoint offset = specialEnterOffset(m_modelName);
        key->setSpecialEnterOffset(offset.x(), offset.y());
    }
    const int x = entry.posX + KeyLayoutFile::kMargin;
    const int y = entry.posY + KeyLayoutFile::kMargin;
    key->setGeometry(x, y, entry.width, entry.height);
    key->setKeyPosition(x, y);
    key->setSelected(false, false);
    key->setKeyInfo(entry.code, entry.caption);
    key->setMatrixPosition(entry.row, entry.column);
    m_keysByCode.insert(entry.code, key);
    // The parser keeps row and column within the grid. A repeated code replaces the earlier key in
    // m_keysByCode, while both keys stay in the grid and the list.
    m_grid[entry.row][entry.column] = key;
    m_keys.append(key);
}

QString keySelectFrame::reportedCaption(const keyboardButCustom *key)
{
    // Code 52 always reports the apostrophe pair; any other caption loses its double quotes, so
    // "A" in quotes becomes A.
    if (key->keyDec() == 52)
        return QStringLiteral("' \"");
    QString caption = key->keyCharacter();
    caption.remove(QLatin1Char('"'));
    return caption;
}

bool keySelectFrame::isFnCaption(const QString &caption)
{
    // Only these three spellings count as Fn.
    return caption == QLatin1String("fn") || caption == QLatin1String("Fn") || caption == QLatin1String("FN");
}

void keySelectFrame::onKeyButtonClicked()
{
    auto *key = qobject_cast<keyboardButCustom *>(sender());
    // The handler ignores a sender that is not a key, a click the divert takes, and a click on the
    // key already chosen, so a second click neither unchooses the key nor resends it.
    if (!key || (m_clickDivert && m_clickDivert(key)) || key == m_currentKey)
        return;
    const QString caption = reportedCaption(key);
    DDataManager *dm = DDataManager::getInstance();
    const bool calibrating = dm->getCalibrationMode();
    // Fn and reserved keys carry no function of their own; calibration takes any key.
    if (!calibrating && (isFnCaption(caption) || !key->isSelectable()))
        return;
    // The previous key is unselected first, so at most one key shows as chosen.
    if (m_currentKey)
        m_currentKey->setSelected(false, true);
    key->setSelected(true, true);
    m_currentKey = key;
    // Calibration sends the key's grid position; otherwise its code and caption go to the data
    // manager.
    if (calibrating)
        dm->relayCalibrationPoint(key->keyRow(), key->keyColumn());
    else
        dm->setClickedKey(key->keyDec(), caption);
}

void keySelectFrame::onCustomButMouseEnter()
{
    auto *key = qobject_cast<keyboardButCustom *>(sender());
    if (!key)
        return;
    // Stale hover marks are cleared before the new tip appears.
    clearHoverExcept(key);
    showFunctionTip(key);
}

void keySelectFrame::showFunctionTip(keyboardButCustom *key)
{
    const QString name = KeyNameText::readableKey(key->keyDec(), reportedCaption(key));
    DDataManager *dm = DDataManager::getInstance();
    // The item starts empty, and during calibration the lookup is skipped, so the function name is
    // the one for an empty item.
    KeyOperateInfo item = KeyOperateInfo::empty();
    // While calibrating, keys are points to press, not functions.
    if (!dm->getCalibrationMode()) {
        itemLookup()(dm->getCurProfilePath(), QByteArray::number(dm->getCurProfileIndex()),
                     QByteArray::number(key->keyDec()), &item);
    }
    const QString functionName = dm->getKeyFunctionTypeName(item);

    CustomEventTipInfo content;
    content.keyName = name;
    content.functionName = functionName;
    // There are three cases. An item with an operate number shows the data manager's detail.
    // Otherwise a selectable key whose code is not -10 shows its own name. Any other key is marked
    // as not remappable.
    if (keyOperateNumber(item.keyDec) != -1) {
        content.functionDetail = dm->getKeyFunctionDetail();
        content.canRemap = true;
    } else if (key->keyDec() != -10 && key->isSelectable()) {
        content.functionDetail = name;
        content.canRemap = true;
    } else {
        content.functionDetail = QObject::tr("Cannot remapped");
        content.canRemap = false;
    }
    m_popup->showAbove(key, content);
}

bool keySelectFrame::eventFilter(QObject *watched, QEvent *event)
{
    auto *key = qobject_cast<keyboardButCustom *>(watched);
    if (key && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // FocusIn and FocusOut events are QFocusEvents, so the cast reads the reason.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // Keys reached by Tab, Shift+Tab or the arrow keys; a click has the pointer there
        // already, and a window coming back to the front is no step to a key. A group
        // that sends the focus on to another key leaves this one without it.
        const bool stepped = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
            || reason == Qt::OtherFocusReason || reason == Qt::ShortcutFocusReason;
        // hasFocus is checked because the group may already have sent the focus on by the time
        // this event arrives.
        if (event->type() == QEvent::FocusIn && stepped && key->hasFocus())
            showFocusTip(key);
        else if (event->type() == QEvent::FocusOut)
            hideFocusTip(key);
    }
    // Events are never consumed, so the key still receives its own focus events.
    return QWidget::eventFilter(watched, event);
}

void keySelectFrame::showFocusTip(keyboardButCustom *key)
{
    // None shows nothing. Travel outside calibration only starts the timer. Travel during
    // calibration and Function both show the function tip.
    switch (m_focusTip) {
    case FocusTip::None: return;
    case FocusTip::Travel:
        // While calibrating, the keys lie above the marking layer and a hovered key shows
        // its plain tip.
        if (!DDataManager::getInstance()->getCalibrationMode()) {
            // The travel is asked for after the same rest as under the pointer, and for
            // the focused key only: the chosen key stays chosen.
            m_travelKey = key;
            m_travelRow = key->keyRow();
            m_travelColumn = key->keyColumn();
            m_travelTimer->start();
            return;
        }
        break;
    case FocusTip::Function: break;
    }
    showFunctionTip(key);
}

void keySelectFrame::hideFocusTip(const keyboardButCustom *key)
{
    if (!key)
        return;
    // The timer survives when the key is also the pointer's current key, so a hover request on the
    // same key outlives the lost focus.
    if (m_travelKey == key && m_currentKey != key) {
        m_travelTimer->stop();
        m_travelKey = nullptr;
    }
    // The pointer's tip stays while the pointer is on the key.
    if (m_popup->isShown() && m_popup->anchor() == key && !key->isHovered())
        m_popup->hide();
}

void keySelectFrame::onCustomButMouseLeave()
{
    if (m_popup->isShown())
        m_popup->hide();
}

void keySelectFrame::showTravelTip(int row, int column, keyboardButCustom *key)
{
    if (!key)
        return;
    // Unlike the focus path, hovering makes this key the current one, which onTravelRested and the
    // answer slot then check.
    m_currentKey = key;
    m_hoverClock.restart();
    // Only the newest hover asks: a later one takes the timer over.
    m_travelKey = key;
    m_travelRow = row;
    m_travelColumn = column;
    m_travelTimer->start();
}

void keySelectFrame::onTravelRested()
{
    // Only while its key is still the one rested on, or still has the focus.
    if (!m_travelKey || (m_currentKey != m_travelKey && !m_travelKey->hasFocus()))
        return;
    // The row and column saved when the timer started are sent, not the key's current ones.
    DDataManager::getInstance()->queryDynamicDisplaySensitivityNum(0, m_travelRow, m_travelColumn);
}

bool keySelectFrame::isTravelTipPending() const
{
    return m_travelTimer->isActive();
}

void keySelectFrame::setTravelRestMs(int ms)
{
    m_travelTimer->setInterval(qMax(0, ms));
}

void keySelectFrame::hideTravelTip()
{
    m_currentKey = nullptr;
    m_travelTimer->stop();
    onCustomButMouseLeave();
}

void keySelectFrame::onQueryDynamicDisplaySensitivityNum_BackInfo(int type, int pressNum, int releaseNum)
{
    qCDebug(lcKeys) << "Key picture selection: type" << type << "  pressNum:" << pressNum
                    << " releaseNum:" << releaseNum;
    // The answer belongs to the key last asked about, while the pointer or the focus is
    // still on it.
    keyboardButCustom *key = m_currentKey;
    // The travel key wins while it is still current or focused; otherwise the current key is used.
    if (m_travelKey && (m_travelKey == m_currentKey || m_travelKey->hasFocus()))
        key = m_travelKey;
    if (!key)
        return;
    // Values are in tenths: pressNum 15 shows 1.5. For types 0 and 12, release is releaseNum / 10.
    // For other types it counts down from the precision: precision 40 and releaseNum 10 give (40 +
    // 1 - 10) / 10 = 3.1.
    const double press = pressNum / 10.0;
    const double release = (type == 0 || type == 12)
        ? releaseNum / 10.0
        : (DDataManager::getInstance()->getMagneticPrecision() + 1 - releaseNum) / 10.0;
    const QString text = QObject::tr("Press") + ":" + QString::number(press, 'f', 1) + " " + QObject::tr("Release")
        + ":" + QString::number(release, 'f', 1);
    CustomEventTipInfo content {KeyNameText::readableKey(key->keyDec(), reportedCaption(key)),
                                QObject::tr("Key triggered"), text, true};
    m_popup->showAbove(key, content);
}

void keySelectFrame::clearHoverExcept(const keyboardButCustom *keep)
{
    // A key whose leave was never delivered (the pointer went straight into the tip
    // window above it, or into another window) would stay marked for good.
    for (keyboardButCustom *key : qAsConst(m_keys)) {
        if (key != keep && key->isHovered())
            key->setHovered(false);
    }
}

void keySelectFrame::onArrowWidgetMouseEnter()
{
    // The tip covers the keys: none of them is under the pointer now.
    clearHoverExcept(nullptr);
    // After kTravelTipCloseMs the tip and the current key are dropped, since the pointer has left
    // the keys for the tip.
    QTimer::singleShot(kTravelTipCloseMs, this, &keySelectFrame::ontheArrowWillHide);
}

void keySelectFrame::ontheArrowWillHide()
{
    // This clears the current key, stops a pending travel request and hides the tip.
    hideTravelTip();
}

void keySelectFrame::setKeysDisplay(bool lightPreview, bool showSelected)
{
    for (keyboardButCustom *key : qAsConst(m_keysByCode)) {
        key->setShowSelected(showSelected);
        key->setLightPreview(lightPreview);
    }
    // After a display change, no key stays chosen.
    if (m_currentKey)
        m_currentKey->setSelected(false, true);
    m_currentKey = nullptr;
}

void keySelectFrame::setKeysShowSelected(bool show)
{
    for (keyboardButCustom *key : qAsConst(m_keysByCode))
        key->setShowSelected(show);
}

void keySelectFrame::setKeysLightPreview(bool on)
{
    for (keyboardButCustom *key : qAsConst(m_keysByCode)) {
        key->setLightPreview(on);
        // Switching light preview also clears every key's drag selection.
        key->setDragSelected(false);
    }
    if (m_currentKey)
        m_currentKey->setSelected(false, true);
    m_currentKey = nullptr;
}

void keySelectFrame::setKeysTriggerView(bool on)
{
    for (keyboardButCustom *key : qAsConst(m_keysByCode))
        key->setTriggerView(on);
}

void keySelectFrame::setSideLightsVisible(bool visible)
{
    // Nothing changes on a layout without side lights. Hiding hides every segment, and showing
    // shows only segments whose validStatus is 1.
    if (!m_sideLights)
        return;
    for (sideLightButtonCustom *segment : qAsConst(m_segments)) {
        if (!visible)
            segment->hide();
        else if (segment->validStatus() == 1)
            segment->show();
    }
}
