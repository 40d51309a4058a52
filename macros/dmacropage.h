#pragma once

#include "macros/macroeventmodel.h"
#include "model/macroeventitem.h"

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>

class CbNotice;
class DMacroEventView;
class DMacroListView;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;

namespace Ui {
class DMacroPage;
}

// The macro editor: the macro list, the recorder, the event list of the current
// macro and the panels that insert and change events. Everything it shows comes
// from the macro store and every change is written there at once; a change of
// the current macro's events is reported with sigMacroListHaveChanged.
class DMacroPage : public QDialog
{
    Q_OBJECT

public:
    explicit DMacroPage(QWidget *parent = nullptr);
    ~DMacroPage() override;

    void setMacroXmlPath(const QByteArray &path) { m_macroXmlPath = path; }
    QByteArray macroXmlPath() const { return m_macroXmlPath; }
    // The folder of the devices' profile files, whose keys play macros (the data
    // manager's user configuration folder unless set).
    void setUserConfigDir(const QString &dir) { m_userConfigDir = dir; }

    // Lists the macros and selects the one with selectIndex, scrolled into view (the
    // first one when there is none such).
    void loadMacroList(const QString &selectIndex = QString());
    void clearMacroList();
    void clearEventRows();
    void insertEventRow(QString mark, int delay, QString type, int keyCode, QString codeName, QString operateExplain,
                        int position);
    int nextMarkBase();
    void notifyMacroListChanged();
    void toggleRecording();

    // Limits of an import, each refused with a notice before anything is stored;
    // kMaxMacros holds for Create too.
    static constexpr qint64 kMaxImportFileBytes = 1024 * 1024;
    static constexpr int kMaxImportEvents = 1000;
    static constexpr int kMaxMacros = 1000;
    // The longest delay an event can have: what the keyboard holds.
    static constexpr int kMaxDelayMs = 65535;

    // Export and import without their file dialogs: the slots ask for the folder
    // or file, these do the work. Both report the outcome as a notice and return
    // true when the file or the new macro holds the macro.
    bool exportMacroTo(const QString &folder, const QString &strMacroIndex, const QString &strMacroName);
    bool importMacroFile(const QString &filePath);
    // Asked before an export replaces a file (true: replace); null: a question box.
    void setOverwriteQuestion(std::function<bool(const QString &filePath)> ask)
    {
        m_overwriteQuestion = std::move(ask);
    }

    // Asked before a macro that keys play is deleted (true: delete, and those keys get
    // their default function back); null: a question box.
    void setDeleteQuestion(std::function<bool(const QString &macroName, int keys)> ask)
    {
        m_deleteQuestion = std::move(ask);
    }

    // Millisecond clock used for recorded delays; replaceable for tests.
    void setTickSource(std::function<quint32()> tick) { m_tick = std::move(tick); }

    // State for owners and tests.
    QString currentMacroIndex() const { return curMacroIndex; }
    QString currentMacroName() const { return curMacroName; }
    bool isRecording() const { return m_isRecording; }
    // The key field that takes the next key, or null.
    QLineEdit *capturingKeyField() const { return m_captureField; }
    int pressCountValue() const { return pressCount; }
    int totalDelayValue() const { return totalDelay; }
    DMacroListView *macroList() const { return m_macroList; }
    DMacroEventView *eventList() const { return m_eventList; }
    int eventCount() const;
    CbNotice *notice() const { return m_notice; }
    // Says that the current macro can be stored but not downloaded; hidden when it can.
    QLabel *downloadLimitNote() const { return m_downloadLimitNote; }
    // Says how a recording is stopped from the keyboard; shown while recording.
    QLabel *recordStopHint() const { return m_recordStopHint; }
    Ui::DMacroPage *form() const { return ui; }

Q_SIGNALS:
    void sigMacroPageClose();
    void sigMacroListHaveChanged(QString strMacroIndex, QString strMacroName);

public Q_SLOTS:
    void onLoadMacroList();
    void onMacroItemMouseClicked(QString strMacroIndex, QString strMacroName);
    void onScrollSheetSet();
    void onKeyboardReceiveStream(int keyCode, int scCode, int flag, int hookFlag);
    void onMouseReceiveStream(int nCode, quintptr wParam, qintptr lParam);

    void onModifyMacroItemNameIsEmpty();
    void onModifyMacroItemNameSuccess();
    void onDeleteMacro(QString strMacroIndex, QString strMacroName);
    void onKeyOrMouseEventClick(int row);
    void onDeleteKeyAndMouseEvent(int row);
    void onExportMacroChildList(QString strMacroIndex, QString strMacroName);

    void reject() override;

private Q_SLOTS:
    void on_pushButton_Close_clicked();
    void on_pushButton_Add_clicked();
    void on_pushButton_Import_clicked();
    void on_pushButton_ClearMacroLst_clicked();
    void on_pushButton_MoveUp_clicked();
    void on_pushButton_MoveDown_clicked();
    void on_pushButton_InsertMacro_clicked();
    void on_pushButton_ModifyMacro_clicked();
    void on_radioButton_Key_clicked();
    void on_radioButton_Mouse_clicked();
    void on_radioButton_KeyboardEvent_clicked();
    void on_radioButton_MouseEvent_clicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Bounds the size by the screen's free area, the panels giving way.
    void fitToScreen();
    void applyTheme();
    void setRecordLook(bool recording);
    void showNotice(const QString &text);
    // What went wrong and why: wrapped to the page, it stays until read.
    void showFailure(const QString &text);
    QPoint noticeCentre() const;
    void showTotalDelay();
    void setPanelsEnabled(bool enabled);
    static MacroEventModel::Event eventRow(const QString &mark, int delay, const QString &type, int keyCode,
                                           const QString &codeName, const QString &operateExplain);
    bool rewriteCurrentMacro();
    bool moveSelectedEvent(int step);
    bool storeActsOnAnother(int row) const;
    // Shows why a store call failed (the file and the reason) when ok is false.
    bool stored(bool ok);
    // Shows the current macro's events as the store holds them.
    void reloadCurrentMacro();
    void emptyEventList();
    QList<QByteArray> layerFiles() const;
    // Shows or hides the download limit note for the current macro as the store holds it.
    void showDownloadLimit();
    // The delay a field holds, or -1 (with a notice) when it is over kMaxDelayMs.
    int delayOfField(const QString &text);

    void addKeyDownEvent(QString caption, int keyCode);
    void addKeyUpEvent();
    void addMouseDownEvent(QString caption, int message);
    void addMouseUpEvent(QString caption, int message);
    void addEventRow(QString mark, int delay, QString type, int keyCode, QString codeName, QString operateExplain);
    void saveRecording();
    void stampDelay(bool firstMayBeZero);
    // A key field takes the next key only while it captures: from a click, Space or
    // Return on it until that key, Escape or the focus leaving. Otherwise Tab, Escape
    // and the rest keep their meaning.
    void startKeyCapture(QLineEdit *field);
    void endKeyCapture();
    bool keyFieldEvent(QLineEdit *field, QEvent *event);

    Ui::DMacroPage *ui;
    QString dialogStartDir;
    QByteArray m_macroXmlPath;
    QVBoxLayout *macroListLayout = nullptr;
    MacroEventModel *m_events = nullptr;
    DMacroEventView *m_eventList = nullptr;
    CbNotice *m_notice = nullptr;
    QScrollArea *m_rightScroll = nullptr;
    bool m_narrow = false;  // the option rows stand one under another
    QMap<int, QString> keyCaptionMap;
    QMap<int, int> vkToKeyCodeMap;
    DMacroListView *m_macroList = nullptr;
    bool m_isRecording = false;
    int lastDelay = 0;
    quint32 lastEventTick = 0;
    bool mouseCaptureSuppressed = false;
    QLineEdit *m_captureField = nullptr;
    int pressCount = 0;
    int totalDelay = 0;
    QString releaseCaption;
    int releaseKeyCode = -1;
    int releaseMark = -1;
    int markCounter = 0;
    QMap<int, int> pressedMarks;
    QList<MacroEventItem> recordedEvents;
    bool selectFirstOnReload = false;
    // The list was read from the store: the deferred first load must not read it again
    // over what an action (a new macro made in the editor's first moments) chose since.
    bool m_listLoaded = false;
    QString selectedMark;
    QString selectedOperateExplain;
    int selectedIsUp = -1;
    QString enteredKeyCaption;
    int enteredKeyCode = -1;
    QString curMacroIndex;
    QString curMacroName;
    QString scrollBarSheet;

    QButtonGroup *m_delayModeGroup = nullptr;
    bool m_closeAnnounced = false;
    std::function<quint32()> m_tick;
    std::function<bool(const QString &)> m_overwriteQuestion;
    std::function<bool(const QString &, int)> m_deleteQuestion;
    QString m_userConfigDir;
    QLabel *m_downloadLimitNote = nullptr;
    QLabel *m_recordStopHint = nullptr;
};
