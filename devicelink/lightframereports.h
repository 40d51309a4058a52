#pragma once

#include "devicelink/hidreport.h"

#include <QColor>
#include <QList>
#include <QVector>

// The reports of the light frames and switches the application sends while the keyboard
// follows its lights, and the request that sends the keyboard into its update mode.
namespace LightFrameReports {

// Switches light synchronisation on or off.
HidReport synchronize(bool on);

// Cuts a run of colours into reports of LightFrameModels::LightsPerReport LEDs: full
// reports, then the remainder; kind is the report's target byte (0 keys, 1 side, 2 custom).
QList<HidReport> colourRun(HidCmd cmd, int kind, const QVector<QColor> &colours);

// One whole frame over the cable: the key colours, then the side colours.
QList<HidReport> usbFrame(const QVector<QColor> &keys, const QVector<QColor> &side);

// The custom colours of every key over the receiver, cut like a frame.
QList<HidReport> customLedFrame(const QVector<QColor> &keys);

// What one compact frame over the receiver carries: the keyboard's mode and the little a
// receiver-linked keyboard needs to draw it itself. Values go out as their low byte.
struct CompactLightFrame
{
    struct Rgb
    {
        int red = 0;
        int green = 0;
        int blue = 0;
    };
    struct Band
    {
        int level = 0;
        int intensity = 0;
    };

    int keyMode = 0;
    QVector<Band> spectrumBands;  // the music spectrum (100); at most the first 11 go out
    Rgb keyColour;                // one colour for the whole keyboard (0, 1, 3)
    bool hasPoint = false;        // a key that starts a ripple (6, 7, 8, 11, 14, 16)
    int pointRow = 0;
    int pointColumn = 0;
    Rgb pointColour;
    bool hasSpeedKey = false;  // the last key of the typing-speed mode (12) and its value
    int speedKey = 0;
    int speedValue = 0;
    bool sideLights = false;  // the keyboard has side lights: their part is filled
    int sideMode = 0;
    Rgb sideColour;         // one colour for the side lights (0, 1, 4, 5)
    int collisionLeft = 0;  // the collision mode (3): both ends and their colour
    int collisionRight = 0;
    Rgb collisionColour;
};

// The compact frame sent to a keyboard behind a receiver instead of whole frames; epochMs
// stamps it (its low 16 bits).
HidReport compactFrame(const CompactLightFrame &frame, qint64 epochMs);

// Asks the keyboard to restart into its update mode.
HidReport updateModeRequest();

}  // namespace LightFrameReports
