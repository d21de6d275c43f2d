/*
 * Shows the add-on commands' dialogs as modal Qt windows, so each call returns only after the user
 * has answered or closed it. Both message boxes fix the text format before they set the text, so
 * Qt does not guess from the content whether it is markup.
 */
#include "addons/addonprompter.h"

#include "widgets/hdrdialogs.h"

#include <QCoreApplication>
#include <QFileDialog>

QString CAddonWidgetPrompter::OpenFileName(const QString& caption, const QString& folder, const QString& filter)
{
    // The dialog reads the preselected filter from this variable and writes the user's choice
    // back, hence a local copy of the const parameter.
    QString selected = filter;
    return QFileDialog::getOpenFileName(m_pParent, caption, folder, filter, &selected);
}

void CAddonWidgetPrompter::Inform(EIcon icon, const QString& title, const QString& text, bool richText)
{
    const QMessageBox::Icon boxIcon = icon == eWarning    ? QMessageBox::Warning
                                      : icon == eQuestion ? QMessageBox::Question
                                                          : QMessageBox::Information;
    // The one button is the box's no button, which is also its default.
    HDRMessageBox box(m_pParent, boxIcon, title, QString(), QString(),
                      QCoreApplication::translate("HDRMainWindow", "Ok"));
    box.setTextFormat(richText ? Qt::RichText : Qt::PlainText);
    box.setText(text);
    box.exec();
}

bool CAddonWidgetPrompter::AskYesNo(const QString& title, const QString& text)
{
    HDRMessageBox box(m_pParent, QMessageBox::Question, title, QString(),
                      QCoreApplication::translate("HDRMainWindow", "Ja"),
                      QCoreApplication::translate("HDRMainWindow", "Nein"));
    // A name such as "<b>x</b>" in the question shows literally.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.exec();
    return box.YesClicked();
}
