// The project participant registry for the core library: the same definitions as
// the application shell's (app/project.cpp), so a program linking both gets one
// consistent registry whichever object the linker takes.
#include "model/iproject.h"

IProject* IProject::s_ppPtr[IProject::kSlots] = {};
bool IProject::s_bSaving = false;
bool IProject::s_bLoading = false;

IProject::IProject()
{
    for (IProject*& slot : s_ppPtr)
        if (slot == nullptr) {
            slot = this;
            return;
        }
}

IProject::~IProject()
{
    for (IProject*& slot : s_ppPtr)
        if (slot == this) {
            slot = nullptr;
            return;
        }
}

void IProject::Save(QSettings& settings, const QString& dataFolder)
{
    s_bSaving = true;
    for (IProject* p : s_ppPtr)
        if (p != nullptr)
            p->SaveProject(settings, dataFolder);
    s_bSaving = false;
}

void IProject::Load(QSettings& settings, const QString& dataFolder)
{
    s_bLoading = true;
    for (IProject* p : s_ppPtr)
        if (p != nullptr)
            p->LoadProject(settings, dataFolder);
    s_bLoading = false;
}
