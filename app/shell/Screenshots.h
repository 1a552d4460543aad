// Pictures of every window for the look checks (hidden "--screenshots DIR"
// switch of the program).
#pragma once
#include <QString>
#include <QStringList>

class CProgramApp;

// Removes "--screenshots DIR" from `args`; returns DIR (empty without it).
QString TakeScreenshotSwitch(QStringList& args);
// The Login dialog is photographed and accepted as it is.
void InstallScreenshotLoginHook(const QString& dir);
// The main window, its menus and the dialogs of the shell.
void SaveScreenshots(CProgramApp& app, const QString& dir);
