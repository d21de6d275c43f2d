// One HTTP GET with its bytes, error and status.
#include "widgets/FileDownloader.h"

#include <QNetworkRequest>

FileDownloader::FileDownloader(QUrl url, QObject* parent) : QObject(parent)
{
    connect(&m_manager, &QNetworkAccessManager::finished, this, &FileDownloader::fileDownloaded);
    m_manager.get(QNetworkRequest(url));
}

bool FileDownloader::succeeded() const
{
    return m_finished && m_error == QNetworkReply::NoError && m_httpStatus >= 200 && m_httpStatus < 300;
}

void FileDownloader::fileDownloaded(QNetworkReply* pReply)
{
    m_data = pReply->readAll();
    m_error = pReply->error();
    m_errorString = pReply->errorString();
    m_httpStatus = pReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    m_finished = true;
    pReply->deleteLater();
    emit downloaded();
}
