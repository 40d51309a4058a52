/*
 * Builds the HID reports the application sends to drive the keyboard's lights: colour runs split
 * over several reports, the synchronise switch, the compact frame for receiver-linked keyboards
 * and the update-mode request. Colour runs pack each QColor as three bytes and start a new report
 * every LightFrameModels::LightsPerReport colours. Each report is numbered in byte 4, starting
 * from 0. The compact frame is one report whose layout past byte 4 depends on the key mode and, if
 * present, the side mode.
 */
#include "devicelink/lightframereports.h"

#include "devicelink/lightframemodels.h"

namespace {

HidReport colourReport(HidCmd cmd, int kind, int index, const QByteArray &colours)
{
    HidReport report = HidReport::command(cmd, uint8_t(kind));
    report[4] = uint8_t(index);
    // Byte 5 is a byte count, three per LED: four LEDs give 12.
    report[5] = uint8_t(colours.size());
    // Copying stops at the end of the report.
    for (int i = 0; i < colours.size() && HidReport::PayloadOffset + i < HidReport::Size; ++i)
        report[HidReport::PayloadOffset + i] = uint8_t(colours[i]);
    return report;
}

}  // namespace

namespace LightFrameReports {

HidReport synchronize(bool on)
{
    HidReport report = HidReport::command(HidCmd::LightSync, 0, 0x01);
    report[6] = on ? 1 : 0;
    return report;
}

QList<HidReport> colourRun(HidCmd cmd, int kind, const QVector<QColor> &colours)
{
    constexpr int perReport = LightFrameModels::LightsPerReport;
    QList<HidReport> reports;
    QByteArray bytes;
    int index = 0;
    const int count = colours.size();
    for (int n = 0; n < count; ++n) {
        const QColor &c = colours[n];
        bytes.append(char(c.red()));
        bytes.append(char(c.green()));
        bytes.append(char(c.blue()));
        // Flushes after every full group and after the last colour. With P per report and 2P+1
        // colours, reports 0 and 1 carry 3P bytes each and report 2 carries 3 bytes. No colours
        // give no reports.
        if ((n + 1) % perReport == 0 || n + 1 == count) {
            reports.append(colourReport(cmd, kind, index++, bytes));
            bytes.clear();
        }
    }
    return reports;
}

QList<HidReport> usbFrame(const QVector<QColor> &keys, const QVector<QColor> &side)
{
    // Both runs number their reports from 0; the kind byte (0 keys, 1 side) tells them apart, and
    // the key run goes first.
    return colourRun(HidCmd::WriteKeyColor, 0, keys) + colourRun(HidCmd::WriteKeyColor, 1, side);
}

QList<HidReport> customLedFrame(const QVector<QColor> &keys)
{
    return colourRun(HidCmd::WriteCustomLed, 2, keys);
}

namespace {

void putRgb(HidReport &report, int at, const CompactLightFrame::Rgb &c)
{
    report[at] = uint8_t(c.red);
    report[at + 1] = uint8_t(c.green);
    report[at + 2] = uint8_t(c.blue);
}

}  // namespace

HidReport compactFrame(const CompactLightFrame &frame, qint64 epochMs)
{
    constexpr int kMaxBands = 11;
    HidReport report = HidReport::command(HidCmd::WriteKeyColor24G);
    // Only the low 16 bits of the stamp go out, high byte first: 0x12345 gives 0x23 then 0x45.
    report[2] = uint8_t((epochMs >> 8) & 0xFF);
    report[3] = uint8_t(epochMs & 0xFF);
    report[4] = uint8_t(frame.keyMode & 0xFF);
    // Modes without a case write nothing past byte 4; the point and speed fields are written only
    // when their flags are set.
    switch (frame.keyMode) {
    case 100:
        // Levels fill bytes 5 to 15 and intensities bytes 16 to 26; bands past the eleventh are
        // dropped.
        for (int b = 0; b < frame.spectrumBands.size() && b < kMaxBands; ++b) {
            report[5 + b] = uint8_t(frame.spectrumBands[b].level);
            report[16 + b] = uint8_t(frame.spectrumBands[b].intensity);
        }
        break;
    case 0:
    case 1:
    case 3: putRgb(report, 5, frame.keyColour); break;
    case 6:
    case 7:
    case 8:
    case 11:
    case 14:
    case 16:
        if (frame.hasPoint) {
            report[5] = uint8_t(frame.pointRow);
            report[6] = uint8_t(frame.pointColumn);
            putRgb(report, 7, frame.pointColour);
        }
        break;
    case 12:
        if (frame.hasSpeedKey) {
            report[5] = uint8_t(frame.speedKey);
            report[6] = uint8_t(frame.speedValue);
        }
        break;
    default: break;
    }
    // The side part starts at byte 34 and is left as `command` made it when the keyboard has no
    // side lights.
    if (frame.sideLights) {
        report[34] = uint8_t(frame.sideMode & 0xFF);
        switch (frame.sideMode) {
        case 0:
        case 1:
        case 4:
        case 5: putRgb(report, 35, frame.sideColour); break;
        case 3:
            // Collision writes its two ends to bytes 35 and 36 and their colour to bytes 37 to 39.
            report[35] = uint8_t(frame.collisionLeft);
            report[36] = uint8_t(frame.collisionRight);
            putRgb(report, 37, frame.collisionColour);
            break;
        default: break;
        }
    }
    return report;
}

HidReport updateModeRequest()
{
    return HidReport::command(HidCmd::IntoFirmware);
}

}  // namespace LightFrameReports
