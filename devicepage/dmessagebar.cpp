#include "devicepage/dmessagebar.h"

#include "appcore/ddatamanager.h"
#include "widgets/accessiblecontrols.h"
#include "widgets/readablecolour.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

QColor themeColour(const QString &rgb, const QColor &fallback)
{
    const QStringList parts = rgb.split(QLatin1Char(','));
    if (parts.size() < 3)
        return fallback;
    return QColor(parts[0].trimmed().toInt(), parts[1].trimmed().toInt(), parts[2].trimmed().toInt());
}

}  // namespace

DMessageBar::DMessageBar(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("frame_MessageBar"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(12);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("label_MessageBarText"));
    m_text->setWordWrap(true);
    // A message names keyboards as they are, never as markup.
    m_text->setTextFormat(Qt::PlainText);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_text->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    layout->addWidget(m_text, 1);
    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("pushButton_MessageBarClose"));
    m_close->setCursor(Qt::PointingHandCursor);
    layout->addWidget(m_close, 0, Qt::AlignVCenter);
    connect(m_close, &QPushButton::clicked, this, &QWidget::hide);
    retranslateTexts();
    applyTheme();
    hide();
}

void DMessageBar::showMessage(const QString &text)
{
    m_text->setText(text);
    m_text->setAccessibleName(text);
    show();
    raise();
    AccessibleControls::announce(this, text);
}

QString DMessageBar::text() const
{
    return m_text->text();
}

void DMessageBar::retranslateTexts()
{
    m_close->setText(tr("OK"));
}

void DMessageBar::applyTheme()
{
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    const QColor background = themeColour(theme.DeviceListAreaDefaultBgColor, QColor(40, 40, 60));
    const QColor border = ReadableColour::on(background, themeColour(theme.TextCheckedColor, QColor(255, 143, 31)),
                                             ReadableColour::kMarkContrast);
    const QColor text = ReadableColour::on(background, themeColour(theme.TextDefaultColor, Qt::white),
                                           ReadableColour::kDrawnTextContrast);
    setStyleSheet(
        QStringLiteral("QFrame#frame_MessageBar{ background-color: rgb(%1); border: 1px solid rgb(%2); "
                       "border-radius: 6px; } "
                       "QLabel#label_MessageBarText{ color: rgb(%3); background: transparent; border: none; } "
                       "QPushButton#pushButton_MessageBarClose{ color: rgb(%3); background: transparent; "
                       "border: 1px solid rgb(%2); border-radius: 4px; padding: 4px 14px; }")
            .arg(ReadableColour::sheetText(background), ReadableColour::sheetText(border),
                 ReadableColour::sheetText(text)));
}
