// The music-reactive keyboard frame: sound capture, spectrum bands and falling bars.
#include "keyboardview/keyboardbutcustom.h"
#include "lighting/dsoundcardaudiocapture.h"
#include "lighting/lightdealmain.h"
#include "lighting/spectrumanalyser.h"
#include "model/logcategories.h"

#include <QAudioDeviceInfo>
#include <QSet>
#include <QTimer>

#include <cmath>

namespace {

// Eleven colours, one per band: applyBandColors picks one by the column's band when full colour is
// on, and clamps the band to 0..10 so any band past the tenth reuses the last entry.
const QColor kDefaultPalette[]
    = {{255, 0, 0},   {255, 128, 0}, {255, 255, 0}, {128, 255, 0}, {0, 255, 0},  {0, 255, 128},
       {0, 255, 255}, {0, 128, 255}, {0, 0, 255},   {128, 0, 255}, {255, 0, 255}};
// The same eleven colours in another order; applyBandColors uses it instead only when the model
// name equals kAlternativePaletteModel.
const QColor kAlternativePalette[]
    = {{255, 0, 0},   {0, 255, 0},   {0, 0, 255},   {255, 0, 255}, {255, 128, 0}, {255, 255, 0},
       {128, 255, 0}, {0, 255, 128}, {0, 255, 255}, {0, 128, 255}, {128, 0, 255}};

// Model data of the music-reactive layout; no model of the catalogue needs a special case.
const QSet<QString> kSeventeenColumn68KeyModels;
// initMusicalRhythm tests isEmpty before comparing, so the one-column-per-band layout applies only
// once this holds a model name.
const QString kOneColumnPerBandModel;
const QString kAlternativePaletteModel;

// Key columns shown for a model's key count.
const QMap<int, int> &keyColumnTable()
{
    // Key counts not listed here fall back to kColumns in keyColumnsForKeyCount; for example 87
    // keys give 18 columns and 100 keys give all 22.
    static const QMap<int, int> table
        = {{18, 11}, {21, 11}, {34, 7},  {61, 15}, {62, 15}, {63, 15}, {65, 15}, {68, 16}, {69, 16}, {81, 17},
           {82, 17}, {83, 17}, {84, 16}, {87, 18}, {88, 18}, {91, 18}, {97, 19}, {98, 19}, {99, 19}};
    return table;
}

// One analysis per ten chunks past the buffer limit, for the whole process.
int g_analysisCounter = 0;

// The buffer must grow past this size before an analysis; then exactly this many bytes from its
// front are analysed and the rest is dropped.
constexpr int kAnalysisBytes = 16384;

}  // namespace

// A 68-key model listed in kSeventeenColumn68KeyModels gets 17 columns instead of the table's 16.
int lightDealMain::keyColumnsForKeyCount(int keyCount, const QString &model)
{
    if (keyCount == 68 && kSeventeenColumn68KeyModels.contains(model))
        return 17;
    return keyColumnTable().value(keyCount, kColumns);
}

// Splits the columns into bands whose widths differ by at most one, with the wider bands grouped
// in the middle. For example, 18 columns and 4 bands give base 4, extra 2 and first 1, so the
// result is [4,5,5,4]. If bands is zero or less, the list is empty.
QList<int> lightDealMain::bandColumns(int columns, int bands)
{
    QList<int> result;
    if (bands <= 0)
        return result;
    const int base = columns / bands;
    int extra = columns % bands;
    // The extra columns go to consecutive bands starting here. Because extra is less than bands,
    // first is never negative and enough bands follow it to take the whole remainder.
    const int first = bands / 2 - extra / 2;
    for (int b = 0; b < bands; ++b) {
        int n = base;
        if (extra > 0 && b >= first) {
            ++n;
            --extra;
        }
        result.append(n);
    }
    return result;
}

// Counts the thresholds the value reaches, giving 0..5, one lit row above the bottom per level.
// For example, 0.5 reaches three thresholds and gives level 3.
int lightDealMain::levelOfValue(double value)
{
    static const double thresholds[] = {0.1, 0.25, 0.4, 0.55, 0.7};
    int level = 0;
    for (double t : thresholds)
        if (value >= t)  // false for NaN, so an undefined value stays at 0
            ++level;
    return level;
}

// Builds the band layout the spectrum handlers use: one bar per band, the columns of each band,
// and the band of each of the 22 columns. It reads m_modelName as it stands, so the layout follows
// the model kept before this call.
void lightDealMain::initMusicalRhythm(int keyCount, int bandCount, double lowHz, double highHz)
{
    m_keyCount = keyCount;
    // At most one band per key column, so every band can own at least one column.
    bandCount = qBound(0, bandCount, kColumns);
    m_bars.fill(SpectrumBar(), bandCount);
    m_lowHz = lowHz;
    m_highHz = highHz;
    m_columnsPerBand.clear();
    m_columnToBand.clear();

    const QString model = m_modelName;
    const int columns = keyColumnsForKeyCount(keyCount, model);
    if (!kOneColumnPerBandModel.isEmpty() && model == kOneColumnPerBandModel)
        m_columnsPerBand = QVector<int>(bandCount, 1).toList();
    else
        m_columnsPerBand = bandColumns(columns, bandCount);
    // Padded to 22 entries with zero-width bands. compactReport stops at the first zero, and
    // updateBandLevels gives those bands no columns.
    while (m_columnsPerBand.size() < kColumns)
        m_columnsPerBand.append(0);

    int column = 0;
    for (int b = 0; b < m_columnsPerBand.size(); ++b)
        for (int n = 0; n < m_columnsPerBand[b] && column < kColumns; ++n)
            m_columnToBand.insert(column++, b);
    // Columns the bands do not cover, such as columns 18..21 of an 18-column layout, are mapped to
    // band 0.
    while (column < kColumns)
        m_columnToBand.insert(column++, 0);
    qCDebug(lcLight) << "The music-reactive mode is ready";
}

// Sets the flag whatever happens, so the audio and spectrum handlers start or stop taking data at
// once, even when capture is already in the state asked for.
void lightDealMain::setMusicalRhythmEnabled(bool on)
{
    const bool wasOn = m_musicEnabled;
    m_musicEnabled = on;
    if (on) {
        // Already capturing, for example when only the mode's colours changed: the capture and the
        // previews stay as they are.
        if (m_capture->isCapturing())
            return;
        // Cleared so that the first device poll only records the current output and does not
        // restart the capture.
        m_lastOutputDevice.clear();
        m_outputDeviceTimer->start();
        setKeyPreviews(QColor(0, 0, 0, 128));
        m_keyFrameRendered = false;  // the blank is not streamed; the first music frame is
        m_analyser->cancelAnalysis();
        // Told once when the mode is chosen, not again at every change of its colours.
        if (m_capture->startCapture() < 0 && !wasOn)
            emit sigSomeMessageTip(tr("Musical Rhythm cannot hear the sound output: no sound server answers"));
        return;
    }
    if (!m_capture->isCapturing())
        return;
    m_outputDeviceTimer->stop();
    m_capture->stopCapture();
    m_analyser->cancelAnalysis();
    setKeyPreviews(QColor(0, 0, 0, 128));
    m_keyFrameRendered = false;  // streamed again once the new mode's first frame is rendered
}

// Writes every key cell with the top colour, or with the band's palette colour when full colour is
// on. The cell is value-initialised, so the intensities, levels and states of the falling bars
// restart from zero.
void lightDealMain::applyBandColors()
{
    const bool alternative = !kAlternativePaletteModel.isEmpty() && m_modelName == kAlternativePaletteModel;
    const QColor top(qBound(0, m_keyboardWork.topColorR, 255), qBound(0, m_keyboardWork.topColorG, 255),
                     qBound(0, m_keyboardWork.topColorB, 255));
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            QColor colour = top;
            if (m_keyboardWork.fullColorOn) {
                const int band = qBound(0, m_columnToBand.value(c, 0), 10);
                colour = alternative ? kAlternativePalette[band] : kDefaultPalette[band];
            }
            LightFrameCell cell {};
            cell.red = colour.red();
            cell.green = colour.green();
            cell.blue = colour.blue();
            m_keyFrame[r * kColumns + c] = cell;
            m_preview[r * kColumns + c] = colour;
            if (keyboardButCustom *button = keyButtons[r][c]) {
                QColor shown = colour;
                shown.setAlpha(180);
                button->setKeyColor(shown);
            }
        }
    }
}

// Data is buffered only while the mode is on. After an analysis, the next nine arrivals that find
// the buffer over the limit only advance the counter while the buffer keeps growing. The tenth
// analyses the first 16384 bytes and discards the rest.
void lightDealMain::onSendCaptureAudioData(const QByteArray &data)
{
    if (m_musicEnabled && !data.isEmpty()) {
        m_audioBuffer.append(data);
        if (m_audioBuffer.size() > kAnalysisBytes) {
            if (g_analysisCounter == 0) {
                const QByteArray chunk = m_audioBuffer.left(kAnalysisBytes);
                m_audioBuffer.clear();
                m_analyser->calculate(chunk, m_audioFormat);
                qCDebug(lcLight) << "Sound data arrived for the music-reactive mode";
            }
            g_analysisCounter = (g_analysisCounter + 1) % 10;
        }
    }
}

// Bands split the range into equal widths. For example, 30..930 Hz with 9 bands gives 100 Hz per
// band, so 475 Hz falls in band int(445/100) = 4. With no bars the result is -1.
int lightDealMain::bandIndexOf(double frequency) const
{
    const int bands = m_bars.size();
    if (bands == 0)
        return -1;
    return int((frequency - m_lowHz) / ((m_highHz - m_lowHz) / bands));
}

// Each bar takes the largest amplitude among the bins in its band and is marked clipped if any of
// those bins was. Bins outside [lowHz, highHz) are skipped. The levels are then written into the
// key frame.
void lightDealMain::onSpectrumChanged(const FrequencySpectrum &spectrum)
{
    if (!m_musicEnabled)
        return;
    m_spectrum = spectrum;
    for (SpectrumBar &bar : m_bars)
        bar.value = 0.0;
    for (const SpectrumBin &bin : spectrum) {
        if (bin.frequency < m_lowHz || bin.frequency >= m_highHz)
            continue;
        const int band = bandIndexOf(bin.frequency);
        if (band < 0 || band >= m_bars.size())
            continue;
        SpectrumBar &bar = m_bars[band];
        bar.value = qMax(bar.value, bin.amplitude);
        bar.clipped = bar.clipped || bin.clipped;
    }
    updateBandLevels();
}

// Walks the columns in the same order initMusicalRhythm used to map them to bands, so each column
// gets the level of its own band.
void lightDealMain::updateBandLevels()
{
    int column = 0;
    for (int b = 0; b < m_bars.size(); ++b) {
        const int level = levelOfValue(m_bars[b].value);
        const int n = b < m_columnsPerBand.size() ? m_columnsPerBand[b] : 0;
        for (int k = 0; k < n && column < kColumns; ++k)
            setColumnLevel(column++, level);
    }
}

// Counts rows from the bottom, row 5. For level 2, rows 5, 4 and 3 are lit at full intensity and
// row 3 starts fading (state 2); rows 2..0 are cleared. Level 0 still lights the bottom row, but
// renderMusicFrame gives it no weight.
void lightDealMain::setColumnLevel(int column, int level)
{
    for (int i = 0; i < kRows; ++i) {
        LightFrameCell &cell = m_keyFrame[(kRows - 1 - i) * kColumns + column];
        if (i <= level) {
            cell.intensity = 255;
            cell.level = level;
            cell.state = i == level ? 2 : 0;
        } else {
            cell.intensity = 0;
            cell.state = 0;
            cell.level = 0;
        }
    }
}

// Advances each cell's fade by 25 per pass: state 1 rises to 255 and state 2 falls. A fall from
// 255 reaches 30 after nine passes and ends at 0 on the tenth. It then blends each cell over the
// bottom colour into the previews.
void lightDealMain::renderMusicFrame()
{
    m_keyFrameRendered = true;
    m_keyRenderDirty = true;  // the music frame is written over the library's
    m_columnLevels.clear();
    m_columnIntensities.clear();
    const int bottomR = m_keyboardWork.bottomColorR, bottomG = m_keyboardWork.bottomColorG,
              bottomB = m_keyboardWork.bottomColorB;
    const bool bottomBlack = bottomR == 0 && bottomG == 0 && bottomB == 0;
    for (int c = 0; c < kColumns; ++c) {
        bool found = false;
        for (int r = 0; r < kRows; ++r) {
            LightFrameCell &cell = m_keyFrame[r * kColumns + c];
            bool ended = false;
            if (cell.state == 1) {
                cell.intensity += 25;
                if (cell.intensity > 255) {
                    cell.intensity = 255;
                    ended = true;
                }
            } else if (cell.state == 2) {
                cell.intensity -= 25;
                if (cell.intensity < 25) {
                    cell.intensity = 0;
                    ended = true;
                }
            }
            // When a fade ends, the cell one row lower, nearer the bottom, starts falling, so the
            // fade travels down the bar.
            if (ended) {
                cell.state = 0;
                if (r < kRows - 1)
                    m_keyFrame[(r + 1) * kColumns + c].state = 2;
            }
            // Each column records the level and intensity of its highest cell with a level, or 0
            // and 0 if none has one. compactReport sends these values.
            if (!found && cell.level > 0) {
                found = true;
                m_columnLevels.append(cell.level);
                m_columnIntensities.append(cell.intensity);
            }
            if (!found && r == kRows - 1) {
                m_columnLevels.append(0);
                m_columnIntensities.append(0);
            }
            // Cells without a level get weight 0 and show the bottom colour alone. The division by
            // 256 turns a full 255 into 254.
            const int w = cell.level == 0 ? 0 : cell.intensity;
            const int red = (cell.red * w + (255 - w) * bottomR) / 256;
            const int green = (cell.green * w + (255 - w) * bottomG) / 256;
            const int blue = (cell.blue * w + (255 - w) * bottomB) / 256;
            const bool black = red == 0 && green == 0 && blue == 0;
            // Alpha is 180 over a coloured bottom. Over a black bottom it is the intensity capped
            // at 200, or 0 where the blend is black.
            const int alpha = !bottomBlack ? 180 : (!black ? qMin(cell.intensity, 200) : 0);
            m_preview[r * kColumns + c] = darken(
                QColor(qBound(0, red, 255), qBound(0, green, 255), qBound(0, blue, 255), qBound(0, alpha, 255)),
                m_keyboardWork, m_keyboardCap);
        }
    }
}

// Takes the first output device that is not null and whose name does not start with the
// replacement character. With none, nothing changes. The capture restarts only when a name was
// recorded before and it differs from this one.
void lightDealMain::onAudioOutputDevListChanging()
{
    QString name;
    bool any = false;
    for (const QAudioDeviceInfo &device : QAudioDeviceInfo::availableDevices(QAudio::AudioOutput)) {
        if (device.isNull() || device.deviceName().startsWith(QChar(0xFFFD)))
            continue;
        name = device.deviceName();
        any = true;
        break;
    }
    if (!any)
        return;
    m_outputDeviceChanged = !m_lastOutputDevice.isEmpty() && m_lastOutputDevice != name;
    if (m_outputDeviceChanged) {
        m_capture->stopCapture();
        m_analyser->cancelAnalysis();
        m_capture->startCapture();
    }
    m_lastOutputDevice = name;
}
