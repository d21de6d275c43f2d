// The project participant registry.
#include "app/project.h"

IProject* IProject::s_ppPtr[IProject::kSlots] = {};
bool IProject::s_bSaving = false;
bool IProject::s_bLoading = false;
bool IProject::s_bSaveFailed = false;

IProject::IProject()
{
    // A freed slot is used again, so slot order need not be creation order: if slot 1 of 0 to 2 is
    // freed, the next participant takes it and is saved before the older one in slot 2.
    for (IProject*& slot : s_ppPtr)
        if (slot == nullptr) {
            slot = this;
            return;
        }
}

IProject::~IProject()
{
    // An object that never got a slot matches none and changes nothing.
    for (IProject*& slot : s_ppPtr)
        if (slot == this) {
            slot = nullptr;
            return;
        }
}

bool IProject::Save(QSettings& settings, const QString& dataFolder)
{
    s_bSaving = true;
    // Cleared on each run, so an earlier failure does not spoil this one. A failure does not stop
    // the walk.
    s_bSaveFailed = false;
    for (IProject* p : s_ppPtr)
        if (p != nullptr)
            p->SaveProject(settings, dataFolder);
    s_bSaving = false;
    return !s_bSaveFailed;
}

void IProject::ReportSaveFailure() { s_bSaveFailed = true; }

void IProject::Load(QSettings& settings, const QString& dataFolder)
{
    s_bLoading = true;
    for (IProject* p : s_ppPtr)
        if (p != nullptr)
            p->LoadProject(settings, dataFolder);
    s_bLoading = false;
}
