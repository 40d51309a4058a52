/*
 * Shows a keyboard's picture as three stacked layers (picture, colours, keys) and maps pointer
 * positions onto its keys for hovering, drag selection and toggling. loadDevice builds the layers
 * from a model name. Once the key layer reports its layout loaded, the records are sorted into a
 * grid of rows and columns, with each row's first record marking that row's band. setScale resizes
 * the frame and moves every key and side-light segment. The hit tests then work out each key's
 * rectangle from its record, the scale and the frame's place in this widget. Drag selection,
 * clicks and clearing all share one selection list, and each change is reported through
 * sigTheDragAreaHaveChanged.
 */
#include "keyboardview/hiddevicejoinframe.h"

#include "appcore/ddatamanager.h"
#include "keyboardview/keyboardbutcustom.h"
#include "keyboardview/keyboardimageframeitem.h"
#include "keyboardview/keyboardpicturetable.h"
#include "keyboardview/keycolorrgbframeitem.h"
#include "keyboardview/keyselectframe.h"
#include "keyboardview/sidelightbuttoncustom.h"
#include "sdk/tavrixrecords.h"
#include "ui_hiddevicejoinframe.h"

#include <QStackedLayout>

#include <cmath>

namespace {

constexpr int kMargin = KeyLayoutFile::kMargin;

// Values of a side-light record's sidePosition. SideNone marks a record that places no segment.
enum SidePosition
{
    SideNone = 0,
    SideLeft = 1,
    SideRight = 2,
    SideUp = 3,
    SideDown = 4
};

// Inclusive, whichever bound comes first: between(5, 8, 2) is true.
bool between(int v, int a, int b)
{
    return v >= qMin(a, b) && v <= qMax(a, b);
}

}  // namespace

hidDeviceJoinFrame::hidDeviceJoinFrame(QWidget *parent) : QWidget(parent), ui(new Ui::hidDeviceJoinFrame)
{
    ui->setupUi(this);
    // The picture is the keyboard as it lies on the desk, whatever the language.
    setLayoutDirection(Qt::LeftToRight);
}

hidDeviceJoinFrame::~hidDeviceJoinFrame()
{
    delete ui;
}

keyboardButCustom *hidDeviceJoinFrame::hoveredKey() const
{
    return m_hoveredKey;
}

QWidget *hidDeviceJoinFrame::pictureFrame() const
{
    return ui->frame_hidSpace;
}

// Rounds up from a first decimal of 4, not 5. For 7.45f (7.4499998), int(74.499998) % 10 is 4, so
// the result is 8. For 10.3999996 the digit is 3, so the result stays 10.
int hidDeviceJoinFrame::toLayoutPixel(float v)
{
    // The first decimal digit of the single-precision value itself (8 x 1.3f is
    // 10.3999996, which stays 10), read without a second rounding to float.
    const int firstDecimal = int(double(v) * 10.0) % 10;
    return firstDecimal >= 4 ? int(v + 1.0f) : int(v);
}

void hidDeviceJoinFrame::loadDevice(const hidStructInfoAll &device)
{
    // hidName is a fixed char buffer, so it is read only up to the length tavrixTextLength gives.
    loadDevice(QString::fromLatin1(device.hidName, int(tavrixTextLength(device.hidName))));
}

void hidDeviceJoinFrame::loadDevice(const QString &modelName)
{
    // A picture is built once; loading again replaces the layers.
    delete m_stackHolder;
    // Deleting the holder also deleted the layers, its children, so their pointers are cleared.
    // setScale and the other callers test them.
    m_stackHolder = nullptr;
    m_keyLayer = nullptr;
    m_colourLayer = nullptr;
    m_pictureLayer = nullptr;
    // The grid and selection point at buttons of the deleted key layer.
    resetHitState();

    m_modelName = modelName;
    const QSize size = KeyboardPictureTable::pictureSize(modelName);
    // The frame is the picture plus a margin on each side.
    m_frameWidth = size.width() + 2 * kMargin;
    m_frameHeight = size.height() + 2 * kMargin;
    ui->frame_hidSpace->setFixedSize(m_frameWidth, m_frameHeight);

    m_stackHolder = new QWidget(ui->frame_hidSpace);
    m_keyLayer = new keySelectFrame(m_stackHolder);
    m_colourLayer = new keyColorRgbFrameItem(m_stackHolder);
    m_pictureLayer = new keyboardImageFrameItem(m_stackHolder);
    // Connected before loadKeyboard runs at the end, so a report sent while it runs still arrives
    // here.
    connect(m_keyLayer, &keySelectFrame::sigKeyboardAlreadyLoad, this, &hidDeviceJoinFrame::onKeyboardAlreadyLoad);
    connect(m_keyLayer, &keySelectFrame::sigKeyboardLoadFailed, this, &hidDeviceJoinFrame::onKeyLayerLoadFailed);
    // While a marking callback is set and returns true, a click toggles the key's selection here.
    // Returning false leaves the click to the key layer.
    m_keyLayer->setKeyClickDivert([this](keyboardButCustom *key) {
        if (!m_keyboardMarking || !m_keyboardMarking())
            return false;
        toggleKey(key);
        return true;
    });

    auto *stack = new QStackedLayout;
    // StackAll shows every layer at once. The lower and raise calls put the picture at the bottom,
    // the colours over it and the keys on top, where they take the clicks.
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(m_keyLayer);
    stack->addWidget(m_colourLayer);
    stack->addWidget(m_pictureLayer);
    m_stackHolder->setLayout(stack);
    ui->frame_hidSpace->layout()->addWidget(m_stackHolder);
    m_pictureLayer->lower();
    m_colourLayer->lower();
    m_keyLayer->raise();

    // The layers take the model from a device record made for them.
    HidDeviceInfoStu layerRecord {};
    layerRecord.vendorId = 0x1234;
    layerRecord.productId = 0x5678;
    const QByteArray model = modelName.toLatin1();
    tavrixCopyText(layerRecord.modelName, model.constData());
    m_pictureLayer->setDevice(layerRecord);
    m_keyLayer->loadKeyboard(layerRecord);
    m_keyLayer->setKeysDisplay(false, true);
}

void hidDeviceJoinFrame::resetHitState()
{
    // The key layer has replaced (or dropped) its buttons: forget the old ones.
    m_selection.clear();
    m_hoveredKey = nullptr;
    m_rowBands.clear();
    for (auto &row : m_grid)
        std::fill(std::begin(row), std::end(row), KeyLayoutRecord());
}

void hidDeviceJoinFrame::onKeyLayerLoadFailed(const QString &modelName)
{
    resetHitState();
    Q_EMIT sigKeyboardLoadFailed(QObject::tr("The key layout of %1 could not be read").arg(modelName));
}

void hidDeviceJoinFrame::onKeyboardAlreadyLoad()
{
    if (!m_keyLayer)
        return;
    // Copied before resetHitState, which clears the old grid.
    const QVector<KeyLayoutRecord> records = m_keyLayer->keyLayoutRecords();
    resetHitState();
    if (records.isEmpty())
        return;
    // Each row's band is its first record. The top and height of that record stand for the whole
    // row in hoverKeyAt.
    m_rowBands.append(records.first());
    int row = 0;
    int column = 0;
    for (const KeyLayoutRecord &record : records) {
        // Records are taken in row order, kColumns to a row. With 22 columns, index 22 finds
        // column at 22, so it starts row 1 and its record becomes that row's band.
        if (column != 0 && column % KeyLayoutFile::kColumns == 0) {
            ++row;
            column = 0;
            m_rowBands.append(record);
        }
        // The reader admits only complete 6 x 22 grids; never write past it.
        if (row >= KeyLayoutFile::kRows)
            break;
        m_grid[row][column] = record;
        ++column;
    }
}

void hidDeviceJoinFrame::setScale(float s)
{
    const QSize table = KeyboardPictureTable::pictureSize(m_modelName);
    // The frame is scaled with the same rounding as the keys, plus the margins. A table width of
    // 900 at scale 0.5 gives 450 + 2 * kMargin.
    const int frameW = toLayoutPixel(float(table.width()) * s) + 2 * kMargin;
    const int frameH = toLayoutPixel(float(table.height()) * s) + 2 * kMargin;
    ui->frame_hidSpace->setFixedSize(frameW, frameH);
    // Stored after the resize. placeSideLights and hitRect read it.
    m_scale = s;
    if (!m_keyLayer)
        return;

    const QMap<int, keyboardButCustom *> keys = m_keyLayer->keyButtonMap();
    for (const KeyLayoutRecord &r : m_keyLayer->keyLayoutRecords()) {
        keyboardButCustom *key = keys.value(r.code);
        // Records with code 0 have no button.
        if (r.code == 0 || !key)
            continue;
        const int x = toLayoutPixel(float(r.posX) * s) + kMargin;
        const int y = toLayoutPixel(float(r.posY) * s) + kMargin;
        const int w = toLayoutPixel(float(r.width) * s);
        const int h = toLayoutPixel(float(r.height) * s);
        // The button is given its position and size separately as well as its geometry.
        key->setGeometry(x, y, w, h);
        key->setKeyPosition(x, y);
        key->setKeySize(w, h);
        key->update();
    }

    // The flag stands from the last layout read; this picture may have no Enter key.
    keyboardButCustom *enter = keys.value(40);
    // The offset is scaled like the key, and applies only where the picture has a key with code
    // 40.
    if (DDataManager::getInstance()->getSpecialEnterKey() && enter) {
        const QPoint offset = keySelectFrame::specialEnterOffset(m_modelName);
        enter->setSpecialEnterOffset(toLayoutPixel(float(offset.x()) * s), toLayoutPixel(float(offset.y()) * s));
    }
    if (m_keyLayer->hasSideLights())
        placeSideLights(frameW, frameH);
}

void hidDeviceJoinFrame::placeSideLights(int frameW, int frameH)
{
    const float s = m_scale;
    const QMap<int, sideLightButtonCustom *> segments = m_keyLayer->sideLightButtonMap();
    for (const KeyLayoutRecord &r : m_keyLayer->sideLightLayoutRecords()) {
        sideLightButtonCustom *segment = segments.value(r.code);
        if (r.sidePosition == SideNone || !segment)
            continue;
        const int scaledX = toLayoutPixel(float(r.posX) * s) + kMargin;
        const int scaledY = toLayoutPixel(float(r.posY) * s) + kMargin;
        const int scaledW = toLayoutPixel(float(r.width) * s);
        const int scaledH = toLayoutPixel(float(r.height) * s);
        int x = 0, y = 0, w = 0, h = 0;
        // Left and right segments keep their unscaled width and take the scaled height. Up and
        // down segments keep their unscaled height and take the scaled width. A right segment sits
        // at frameW - kMargin, in the right margin, and a down segment in the bottom margin. A
        // left or up segment whose record starts at 0 sits at the frame's very edge.
        switch (r.sidePosition) {
        case SideLeft:
            x = r.posX == 0 ? 0 : scaledX;
            y = scaledY;
            w = r.width;
            h = scaledH;
            break;
        case SideRight:
            x = frameW - kMargin;
            y = scaledY;
            w = r.width;
            h = scaledH;
            break;
        case SideUp:
            x = scaledX;
            y = r.posY == 0 ? 0 : scaledY;
            w = scaledW;
            h = r.height;
            break;
        case SideDown:
            x = scaledX;
            y = frameH - kMargin;
            w = scaledW;
            h = r.height;
            break;
        default: break;
        }
        if (x < 0)
            x = r.posX + kMargin;
        if (y < 0)
            y = r.posY + kMargin;
        segment->setGeometry(x, y, w, h);
        segment->setSegmentPosition(x, y);
        segment->setSegmentSize(w, h);
    }
}

QPoint hidDeviceJoinFrame::framePosition() const
{
    // The frame's top-left in this widget's coordinates. The pointer positions given to the hit
    // tests are in those coordinates too.
    return ui->frame_hidSpace->mapTo(const_cast<hidDeviceJoinFrame *>(this), QPoint(0, 0));
}

hidDeviceJoinFrame::HitRect hidDeviceJoinFrame::hitRect(const KeyLayoutRecord &r) const
{
    const QPoint p = framePosition();
    const float s = m_scale;
    HitRect rect;
    // left and top are truncated, and right and bottom are derived from them. With posX 100, scale
    // 0.5 and frame x 10, left is 50 + 10 + kMargin.
    rect.left = int(float(r.posX) * s + float(p.x() + kMargin));
    rect.top = int(float(r.posY) * s + float(p.y() + kMargin));
    rect.right = int(float(rect.left) + float(r.width) * s);
    rect.bottom = int(float(rect.top) + float(r.height) * s);
    return rect;
}

keyboardButCustom *hidDeviceJoinFrame::keyFor(const KeyLayoutRecord &record) const
{
    return m_keyLayer ? m_keyLayer->keyButtonMap().value(record.code) : nullptr;
}

void hidDeviceJoinFrame::selectKeysInRect(int x1, int y1, int x2, int y2)
{
    // Each call replaces the selection with what the rectangle holds; it adds nothing to the
    // earlier selection.
    for (keyboardButCustom *key : qAsConst(m_selection))
        key->setDragSelected(false);
    m_selection.clear();
    if (m_keyLayer) {
        const QMap<int, keyboardButCustom *> keys = m_keyLayer->keyButtonMap();
        for (const KeyLayoutRecord &r : m_keyLayer->keyLayoutRecords()) {
            if (r.code == 0)
                continue;
            // Only the key's top-left corner counts, edges included.
            const HitRect rect = hitRect(r);
            keyboardButCustom *key = keys.value(r.code);
            if (key && between(rect.left, x1, x2) && between(rect.top, y1, y2)) {
                key->setDragSelected(true);
                m_selection.append(key);
            }
        }
    }
    // A first argument of 0 reports a rectangle selection with no single key. toggleKey sends 1
    // with the key's status, row and column.
    Q_EMIT sigTheDragAreaHaveChanged(0, -1, -1, -1);
}

void hidDeviceJoinFrame::hoverKeyAt(int x, int y, int tab)
{
    // While the button is held down (toggleKeyAt(true)), the hover stays on its key.
    if (m_pressed)
        return;
    bool found = false;
    const int frameLeft = framePosition().x();
    const int frameRight = frameLeft + ui->frame_hidSpace->width();
    // m_rowBands can hold more than kRows bands, because a band is appended before the grid's row
    // check. Hence the bound here.
    for (int row = 0; row < m_rowBands.size() && row < KeyLayoutFile::kRows; ++row) {
        const HitRect band = hitRect(m_rowBands[row]);
        // A band spans the whole frame's width. Only its height comes from the band record.
        if (!(frameLeft < x && x < frameRight && band.top < y && y < band.bottom))
            continue;
        // The first band that holds the point decides, even if no key there does.
        for (int column = 0; column < KeyLayoutFile::kColumns; ++column) {
            const KeyLayoutRecord &r = m_grid[row][column];
            if (r.code == 0)
                continue;
            const HitRect rect = hitRect(r);
            if (!(rect.left < x && x < rect.right && rect.top < y && y < rect.bottom))
                continue;
            keyboardButCustom *key = keyFor(r);
            found = key != nullptr;
            if (key && key != m_hoveredKey) {
                if (m_hoveredKey)
                    m_hoveredKey->setHovered(false);
                key->setHovered(true);
                m_hoveredKey = key;
                if (tab == kTriggerTab)
                    m_keyLayer->showTravelTip(key->keyRow(), key->keyColumn(), key);
            }
            break;
        }
        // The first band that holds the point ends the search, even when none of its keys holds
        // it.
        break;
    }
    // The point is over no key: the hover is cleared and, on the trigger tab, the travel tip is
    // hidden.
    if (!found && m_hoveredKey) {
        m_hoveredKey->setHovered(false);
        m_hoveredKey = nullptr;
        if (tab == kTriggerTab && m_keyLayer)
            m_keyLayer->hideTravelTip();
    }
    Q_EMIT sigDragAreaMoveOneKey(found);
}

void hidDeviceJoinFrame::toggleKeyAt(bool isMousePress)
{
    // A release (false) frees the hover again. A press toggles the hovered key, if there is one.
    m_pressed = isMousePress;
    if (isMousePress && m_hoveredKey)
        toggleKey(m_hoveredKey);
}

void hidDeviceJoinFrame::toggleKey(keyboardButCustom *key)
{
    if (!key)
        return;
    // 1 reports the key added to the selection, -1 removed from it.
    int status = 1;
    if (m_selection.contains(key)) {
        key->setDragSelected(false);
        m_selection.removeAll(key);
        status = -1;
    } else {
        key->setDragSelected(true);
        m_selection.append(key);
    }
    Q_EMIT sigTheDragAreaHaveChanged(1, status, key->keyRow(), key->keyColumn());
}

void hidDeviceJoinFrame::setKeyboardMarking(std::function<bool()> active)
{
    // Read on each key click through the divert set in loadDevice. An empty function leaves every
    // click to the key layer.
    m_keyboardMarking = std::move(active);
}

void hidDeviceJoinFrame::clearSelection(bool on)
{
    // true clears the selection and switches the layer's light preview on. false keeps the
    // selection and switches the preview off, as clearLightPreview does.
    if (on) {
        for (keyboardButCustom *key : qAsConst(m_selection))
            key->setDragSelected(false);
        m_selection.clear();
    }
    if (m_keyLayer)
        m_keyLayer->setKeysLightPreview(on);
}

void hidDeviceJoinFrame::clearLightPreview()
{
    if (m_keyLayer)
        m_keyLayer->setKeysLightPreview(false);
}

void hidDeviceJoinFrame::setPictureVariant(int variant)
{
    // Before loadDevice there is no picture layer, and the call is ignored.
    if (m_pictureLayer)
        m_pictureLayer->setPictureVariant(variant);
}
