#include "devicepage/ddevicelistitem.h"

#include "appcore/ddatamanager.h"
#include "ui_ddevicelistitem.h"
#include "widgets/disabledlook.h"
#include "widgets/focusring.h"
#include "widgets/textfit.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QPixmapCache>

namespace {

constexpr int kCardWidth = 190;
constexpr int kCardHeight = 140;

// Models whose pictures are narrow or small enough to need a box of their own.
struct PictureBox
{
    const char *model;
    int width;
    int height;
};
constexpr PictureBox kPictureBoxes[] = {
    {"QS34", 51, 91},
    {"QN18", 100, 89},
};

const char *const kSelectedSheet = "QFrame#frame_DeviceImageBg{ border: 1px solid rgba(%1, 255); } "
                                   "QFrame#frame_DeviceImageBg:hover{ border: 1px solid rgb(%1); }";
const char *const kUnselectedSheet = "QFrame#frame_DeviceImageBg{ border: 1px solid rgba(%1, 0); } "
                                     "QFrame#frame_DeviceImageBg:hover{ border: 1px solid rgb(%1); }";
// A card that takes no clicks shows no hover mark: nothing would happen.
const char *const kSelectedFixedSheet = "QFrame#frame_DeviceImageBg{ border: 1px solid rgba(%1, 255); }";
const char *const kUnselectedFixedSheet = "QFrame#frame_DeviceImageBg{ border: 1px solid rgba(%1, 0); }";

QString recordText(const char *text, std::size_t size)
{
    return QString::fromUtf8(text, int(strnlen(text, size)));
}

// A model's picture scaled to its box. Cards are redrawn on every hot-plug change and
// receiver report; decoding the picture each time kept the GUI thread busy for
// milliseconds per card, so each scaled picture is made once.
QPixmap cardPicture(const QString &model, const QSize &box)
{
    const QString file = DDataManager::getAppDirPath() + QStringLiteral("/images/hidImages/Keyboard_") + model
        + QStringLiteral(".png");
    const QString key = QStringLiteral("DDeviceListItem:%1:%2x%3")
                            .arg(file, QString::number(box.width()), QString::number(box.height()));
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    const QImage image(file);
    if (image.isNull())
        return QPixmap();
    picture = QPixmap::fromImage(image.scaled(box, Qt::KeepAspectRatio, Qt::FastTransformation));
    QPixmapCache::insert(key, picture);
    return picture;
}

// Lets screen readers and desktop automation name and press a card like a button.
class AccessibleDeviceCard : public QAccessibleWidget
{
public:
    explicit AccessibleDeviceCard(QWidget *w) : QAccessibleWidget(w, QAccessible::Button) { }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            const QString name = widget()->accessibleName();
            if (!name.isEmpty())
                return name;
        }
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }
    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction())
            static_cast<DDeviceListItem *>(widget())->press();
        else
            QAccessibleWidget::doAction(actionName);
    }
};

QAccessibleInterface *cardFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("DDeviceListItem") && object && object->isWidgetType())
        return new AccessibleDeviceCard(static_cast<QWidget *>(object));
    return nullptr;
}

}  // namespace

DDeviceListItem::DDeviceListItem(QWidget *parent) : QWidget(parent), ui(new Ui::DDeviceListItem)
{
    static const bool factoryInstalled = (QAccessible::installFactory(cardFactory), true);
    Q_UNUSED(factoryInstalled);

    ui->setupUi(this);
    // The model and product names come from the keyboard: shown as they are, never as markup.
    TextFit::showPlainly(this);
    setFixedSize(kCardWidth, kCardHeight);
    dimOverlay = new QWidget(this);
    dimOverlay->setWindowFlags(dimOverlay->windowFlags() | Qt::FramelessWindowHint);
    dimOverlay->resize(size());
    dimOverlay->hide();
    // A keyboard user switches keyboards too: the card takes the focus and shows it.
    setFocusPolicy(Qt::StrongFocus);
    FocusRing::attach(this, 2);
    // While clicks are not taken the veil dims every card but the current one.
    setProperty(DisabledLook::kOwnLookProperty, true);
    applyTheme();
}

DDeviceListItem::~DDeviceListItem()
{
    delete ui;
}

QString DDeviceListItem::connectionSuffix(const hidStructInfoAll &info)
{
    if (info.onlineStatus != 1)
        return QStringLiteral("(OffLine)");
    return info.connectType == 0 ? QStringLiteral("(USB)") : QStringLiteral("(2.4G)");
}

QSize DDeviceListItem::pictureBox(const QString &modelName, const QSize &cardSize)
{
    for (const PictureBox &box : kPictureBoxes) {
        if (modelName == QLatin1String(box.model))
            return QSize(box.width, box.height);
    }
    return QSize(cardSize.width() - 4, cardSize.height() - 4);
}

void DDeviceListItem::setDeviceInfo(hidStructInfoAll info)
{
    deviceInfo = info;
    const QString model = recordText(info.hidName, sizeof info.hidName);
    const QPixmap picture = cardPicture(model, pictureBox(model, size()));
    if (picture.isNull())
        ui->label_DeviceImage->clear();
    else
        ui->label_DeviceImage->setPixmap(picture);
    setOnlineStatus(info.onlineStatus);
}

void DDeviceListItem::showTexts()
{
    QString product = recordText(deviceInfo.productName, sizeof deviceInfo.productName);
    if (m_number > 0 && !product.isEmpty())
        product += QStringLiteral(" #") + QString::number(m_number);
    if (product.isEmpty()) {
        ui->label_ProductName->hide();
        ui->label_DeviceName->setAlignment(Qt::AlignCenter);
    } else {
        ui->label_ProductName->show();
        ui->label_ProductName->setText(product);
    }
    QString device = recordText(deviceInfo.likeName, sizeof deviceInfo.likeName);
    if (m_number > 0 && product.isEmpty())
        device += QStringLiteral(" #") + QString::number(m_number);
    device += m_asleep && deviceInfo.onlineStatus != 1 ? tr("(asleep)") : connectionSuffix(deviceInfo);
    ui->label_DeviceName->setText(device);

    // The card answers to the model it stands for, with its state.
    setAccessibleName(product.isEmpty() ? device : product + QLatin1Char(' ') + device);
    const QString partial = tr("Its memory holds a partly written layout: a Download was cut off. Download the "
                               "profile again.");
    setAccessibleDescription(m_partial ? partial : QString());
    setToolTip(m_partial ? partial : QString());
}

void DDeviceListItem::setAsleep(bool asleep)
{
    m_asleep = asleep;
    showTexts();
    followAutoHide();
}

// While the list hides offline devices, a sleeping keyboard stays: its receiver is
// there, and the card is where the user finds it again.
void DDeviceListItem::followAutoHide()
{
    if (DDataManager::getInstance()->isDeviceListAutoHide())
        setVisible(onlineState != 0 || m_asleep);
}

void DDeviceListItem::setNumber(int number)
{
    m_number = number;
    showTexts();
}

void DDeviceListItem::setPartialLayout(bool partial)
{
    m_partial = partial;
    showTexts();
}

void DDeviceListItem::setClickable(bool clickable)
{
    m_clickable = clickable;
    setEnabled(clickable);
    showLook();
}

void DDeviceListItem::setOnlineStatus(int online)
{
    deviceInfo.onlineStatus = online;
    onlineState = online;
    showTexts();
    followAutoHide();
    showLook();
}

// The border marks the current keyboard; the veil dims an offline card and, while
// clicks are not taken, every card but the current one.
void DDeviceListItem::showLook()
{
    const bool dimmed = onlineState == 0 || (!m_clickable && !m_isSelected);
    if (dimmed) {
        dimOverlay->setObjectName(QStringLiteral("widget"));
        dimOverlay->setStyleSheet(QStringLiteral("#widget {background-color:rgba(10, 10, 10, 100);}"));
        dimOverlay->resize(size());
        dimOverlay->show();
        dimOverlay->raise();
    } else {
        dimOverlay->hide();
    }
    const char *sheet = m_clickable ? (m_isSelected ? kSelectedSheet : kUnselectedSheet)
                                    : (m_isSelected ? kSelectedFixedSheet : kUnselectedFixedSheet);
    ui->frame_DeviceImageBg->setStyleSheet(QString::fromLatin1(sheet).arg(borderColor));
}

void DDeviceListItem::setSelected(bool selected)
{
    m_isSelected = selected;
    showLook();
}

void DDeviceListItem::applyTheme()
{
    DDataManager *dm = DDataManager::getInstance();
    const ThemeColorInfo theme = dm->getThemeColorInfo();
    borderColor = theme.TextCheckedColor;
    ui->frame->setStyleSheet(
        QStringLiteral("QFrame#frame{ background-color: rgb(%1);}").arg(theme.DeviceListAreaDefaultBgColor));
    ui->label_ProductName->setStyleSheet(
        QStringLiteral("QLabel#label_ProductName{ color: rgb(%1);}").arg(theme.TextCheckedColor));
    QFont bold = dm->getFont(0);
    bold.setPointSize(11);
    ui->label_ProductName->setFont(bold);
    ui->label_DeviceName->setStyleSheet(
        QStringLiteral("QLabel#label_DeviceName{ color: rgb(%1);}").arg(theme.TextDefaultColor));
    QFont normal = dm->getFont(1);
    normal.setPointSize(12);
    ui->label_DeviceName->setFont(normal);
    setSelected(m_isSelected);
}

QString DDeviceListItem::productText() const
{
    return ui->label_ProductName->isHidden() ? QString() : ui->label_ProductName->text();
}

QString DDeviceListItem::deviceText() const
{
    return ui->label_DeviceName->text();
}

bool DDeviceListItem::hasPicture() const
{
    return !ui->label_DeviceImage->pixmap(Qt::ReturnByValue).isNull();
}

bool DDeviceListItem::isDimmed() const
{
    return !dimOverlay->isHidden();
}

QString DDeviceListItem::imageFrameStyleSheet() const
{
    return ui->frame_DeviceImageBg->styleSheet();
}

void DDeviceListItem::press()
{
    Q_EMIT sigHidItemMouseClicked(deviceInfo);
}

void DDeviceListItem::mousePressEvent(QMouseEvent *event)
{
    // The page decides what a press on an offline card means; the press stops here.
    event->accept();
    press();
}

void DDeviceListItem::keyPressEvent(QKeyEvent *event)
{
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!plain)
            break;
        event->accept();
        if (!event->isAutoRepeat())
            press();
        return;
    default: break;
    }
    QWidget::keyPressEvent(event);
}
