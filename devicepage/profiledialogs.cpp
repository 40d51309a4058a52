/*
 * Wraps the profile page's folder picker, file picker and yes/no questions in modal dialogs
 * parented to m_parent; each returns the user's choice, and a picker closed without a choice
 * returns an empty string.
 */
#include "devicepage/profiledialogs.h"
#include "widgets/questiondialog.h"

#include <QDir>
#include <QFileDialog>

QString WidgetProfileDialogs::chooseExportFolder(const QString &startFolder)
{
    // Symlinks are left unresolved, so the folder comes back as the path the user picked.
    return QFileDialog::getExistingDirectory(m_parent, QObject::tr("Save directory"), startFolder,
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}

QString WidgetProfileDialogs::chooseImportFile(const QString &startFolder)
{
    return QFileDialog::getOpenFileName(m_parent, QObject::tr("Open profile file"), startFolder,
                                        QObject::tr("Profile files(*.xml)"));
}

bool WidgetProfileDialogs::confirmReset()
{
    return askYesNo(m_parent, QObject::tr("Tip"), QObject::tr("Whether to reset the current profile?"));
}

bool WidgetProfileDialogs::confirmOverwrite(const QString &filePath)
{
    // The path is shown with the platform's separators, such as backslashes on Windows.
    return askYesNo(
        m_parent, QObject::tr("Tip"),
        QObject::tr("%1 already exists. Do you want to replace it?").arg(QDir::toNativeSeparators(filePath)));
}

bool WidgetProfileDialogs::askYesNo(QWidget *parent, const QString &title, const QString &text)
{
    // Every question asked here ends in a loss when answered "Yes".
    return QuestionDialog::askBeforeLoss(parent, title, text);
}
