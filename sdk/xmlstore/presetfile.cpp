/*
 * Parses a custom light preset file into a list of PresetLed with one streaming pass. The root
 * must be customLight, each child a customLed with index, name, isUsing and usingFlagIndex
 * attributes, and each of its children an empty item. The integer attributes of an item are filled
 * through the kItemInts table of member pointers, so parseItem needs no separate line per field.
 * Errors go through failed, which keeps only the first message with its line number. Text outside
 * the attributes is checked by OutsideTextLimit. The caller's list is written only when the whole
 * file parsed.
 */
#include "sdk/xmlstore/presetfile.h"

#include "sdk/xmlstore/storedocument.h"
#include "sdk/xmlstore/storetext.h"

#include <QXmlStreamReader>

namespace xmlstore {

namespace {

// Pairs an attribute name with the CustomLightDataInfo member it fills, so parseItem can loop over
// the integer fields instead of naming each one.
struct ItemField
{
    const char *name;
    int32_t CustomLightDataInfo::*field;
};
const ItemField kItemInts[] = {
    {"indexX", &CustomLightDataInfo::indexX}, {"indexY", &CustomLightDataInfo::indexY},
    {"colorR", &CustomLightDataInfo::colorR}, {"colorG", &CustomLightDataInfo::colorG},
    {"colorB", &CustomLightDataInfo::colorB}, {"transparentNum", &CustomLightDataInfo::transparentNum},
};

// Clears *ok when the attribute is missing or its UTF-8 is over kMaxTextBytes, and never sets it
// back to true. Callers that share one ok across several calls therefore see any single failure at
// the end. The oversized text is still returned.
QByteArray attribute(const QXmlStreamReader &reader, const char *name, bool *ok)
{
    const QXmlStreamAttributes attributes = reader.attributes();
    if (!attributes.hasAttribute(QLatin1String(name))) {
        *ok = false;
        return QByteArray();
    }
    const QByteArray text = attributes.value(QLatin1String(name)).toUtf8();
    if (text.size() > kMaxTextBytes)
        *ok = false;
    return text;
}

// A missing keyCode or codeName only clears ok; the check at the top of the first loop pass turns
// that into false before any integer is read.
bool parseItem(const QXmlStreamReader &reader, CustomLightDataInfo *item)
{
    bool ok = true;
    copyToField(item->keyCode, attribute(reader, "keyCode", &ok));
    copyToField(item->codeName, attribute(reader, "codeName", &ok));
    for (const ItemField &f : kItemInts) {
        int value = 0;
        // Short-circuit: once ok is false, no more attributes are read. A value that parseInt
        // rejects also fails the item.
        if (!ok || !parseInt(attribute(reader, f.name, &ok), &value))
            return false;
        item->*f.field = value;
    }
    return ok;
}

}  // namespace

bool parsePreset(const QByteArray &bytes, QList<PresetLed> *leds, QString *error)
{
    QXmlStreamReader reader(bytes);
    QList<PresetLed> parsed;
    QString fault;
    // Keeps only the first fault, so a later reader error cannot hide the cause that stopped
    // parsing. It returns false so it can stand on the right of || in textFits.
    auto failed = [&](const QString &what) {
        if (fault.isEmpty())
            fault = QStringLiteral("%1 (line %2)").arg(what, QString::number(reader.lineNumber()));
        return false;
    };

    OutsideTextLimit outsideTexts;
    auto textFits = [&] {
        QString what;
        int line = 0;
        return outsideTexts.fits(reader, &what, &line)
            || failed(QStringLiteral("%1 is longer than %2 bytes").arg(what, QString::number(kMaxTextBytes)));
    };
    // The next child element of the current one: true at its start tag.
    auto nextChild = [&] {
        while (!reader.atEnd()) {
            const auto token = reader.readNext();
            // The text limit is checked on every token, before any end tag can end the walk.
            if (!textFits() || token == QXmlStreamReader::EndElement)
                return false;
            if (token == QXmlStreamReader::StartElement)
                return true;
        }
        return false;
    };

    bool rootSeen = false;
    while (!reader.atEnd() && fault.isEmpty()) {
        const auto token = reader.readNext();
        if (!textFits())
            break;
        // Document type declarations are refused; failed sets fault, so the outer loop stops on
        // its next test.
        if (token == QXmlStreamReader::DTD) {
            failed(QStringLiteral("document type declarations are not allowed"));
        } else if (token == QXmlStreamReader::StartElement) {
            // A second top-level element is refused here, as is any root name other than
            // customLight.
            if (rootSeen || reader.name() != QLatin1String("customLight")) {
                failed(QStringLiteral("the root element is not <customLight>"));
                break;
            }
            rootSeen = true;
            while (fault.isEmpty() && nextChild()) {
                if (reader.name() != QLatin1String("customLed")) {
                    failed(QStringLiteral("unexpected element <%1>").arg(reader.name().toString()));
                    break;
                }
                PresetLed led;
                bool ok = true;
                led.index = attribute(reader, "index", &ok);
                led.name = attribute(reader, "name", &ok);
                led.isUsing = attribute(reader, "isUsing", &ok);
                // usingFlagIndex is parsed straight into the record. Any missing or oversized text
                // among the four attributes fails the whole customLed.
                if (!ok || !parseInt(attribute(reader, "usingFlagIndex", &ok), &led.usingFlagIndex)) {
                    failed(QStringLiteral("<customLed> lacks an attribute"));
                    break;
                }
                while (fault.isEmpty() && nextChild()) {
                    CustomLightDataInfo item;
                    if (reader.name() != QLatin1String("item") || !parseItem(reader, &item)) {
                        failed(QStringLiteral("<customLed> holds an element that is no complete <item>"));
                        break;
                    }
                    led.items.append(item);
                    // An item must be empty. Reading on from its start tag should reach its own
                    // end tag, so a true result means a nested element.
                    if (nextChild())
                        failed(QStringLiteral("<item> holds an element"));
                }
                // A customLed cut short by a fault is still appended, but parsed is dropped when
                // fault is set.
                parsed.append(led);
            }
        }
    }
    // Reader errors such as malformed or truncated XML are recorded only when no earlier fault was
    // set.
    if (reader.hasError())
        failed(reader.errorString());
    else if (!rootSeen)
        failed(QStringLiteral("no root element"));
    if (!fault.isEmpty()) {
        if (error)
            *error = fault;
        return false;
    }
    *leds = parsed;
    return true;
}

}  // namespace xmlstore
