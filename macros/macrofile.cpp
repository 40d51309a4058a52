/*
 * Writes one macro and its events as XML and reads such a file back into event records. write()
 * decodes each record through MacroEventText::read and writes one empty item element per event
 * inside the macro element. read() scans every element and rebuilds records through
 * MacroEventText::make, so attribute texts longer than a field are cut to its width. Content is
 * filled in place and keeps whatever was read before an early stop.
 */
#include "macros/macrofile.h"
#include "model/logcategories.h"

#include "macros/macroeventtext.h"

#include <QBuffer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace MacroFile {

QByteArray write(const QString &index, const QString &name, const QList<MacroEventItem> &events)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    // The encoding set here is the one the document declaration names.
    writer.setCodec("utf-8");
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement("Parameters");
    writer.writeAttribute("profileIndex", "1");
    writer.writeStartElement("macro");
    writer.writeAttribute("index", index);
    writer.writeAttribute("name", name);
    for (const MacroEventItem &event : events) {
        const MacroEventText::Fields f = MacroEventText::read(event);
        writer.writeEmptyElement("item");
        writer.writeAttribute("mark", f.mark);
        writer.writeAttribute("delay", f.delay);
        writer.writeAttribute("type", f.type);
        writer.writeAttribute("keyCode", f.keyCode);
        writer.writeAttribute("codeName", f.codeName);
        writer.writeAttribute("operateExplain", f.operateExplain);
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    // A writer error yields an empty array, which callers see as the failure.
    return writer.hasError() ? QByteArray() : bytes;
}

ReadResult read(QIODevice *device, int maxEvents, Content *content, QString *error)
{
    QXmlStreamReader reader(device);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartDocument()) {
            // The declaration is only logged and is never checked.
            qCDebug(lcMacro) << reader.documentVersion() << reader.documentEncoding();
        } else if (reader.isStartElement()) {
            const QXmlStreamAttributes a = reader.attributes();
            // Any element with both index and name counts as the macro. Only the first one's name
            // is kept; later ones are only logged.
            if (a.hasAttribute("index") && a.hasAttribute("name")) {
                qCDebug(lcMacro) << a.value("index").toString() + " " + a.value("name").toString();
                if (!content->hasName) {
                    content->name = a.value("name").toString();
                    content->hasName = true;
                }
            }
            if (a.hasAttribute("mark") && a.hasAttribute("type")) {
                // The test runs before each append, so exactly maxEvents events are taken. With
                // maxEvents 2, a third event returns TooManyEvents and leaves two in content.
                if (content->events.size() >= maxEvents)
                    return ReadResult::TooManyEvents;
                content->events.append(
                    MacroEventText::make({a.value("mark").toString(), a.value("delay").toString(),
                                          a.value("type").toString(), a.value("keyCode").toString(),
                                          a.value("codeName").toString(), a.value("operateExplain").toString()}));
            }
        }
    }
    // A parse error also makes atEnd() true, so the loop ends with the events read so far left in
    // content.
    if (reader.hasError()) {
        qCDebug(lcMacro) << "error: " << reader.errorString();
        if (error)
            *error = reader.errorString();
        return ReadResult::Damaged;
    }
    return ReadResult::Read;
}

}  // namespace MacroFile
