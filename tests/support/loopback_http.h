// A small HTTP server on 127.0.0.1 for tests: it answers each GET by its path
// from a table of responses (a 404 page for any other path) and records the
// request lines. Nothing leaves the machine.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QNetworkProxy>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

class LoopbackHttpServer {
public:
    LoopbackHttpServer()
    {
        // Loopback traffic must never go through a proxy of the machine.
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
                    socket->setProperty("request", request);
                    if (!request.contains("\r\n\r\n"))
                        return;
                    const QByteArray line = request.left(request.indexOf("\r\n"));
                    m_requests << QString::fromLatin1(line);
                    const QByteArray path = line.split(' ').value(1);
                    socket->write(m_routes.value(path, Response(404, "not found")));
                    socket->disconnectFromHost();
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        m_server.listen(QHostAddress(QHostAddress::LocalHost), 0);
    }
    ~LoopbackHttpServer() { QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::DefaultProxy)); }

    // A complete HTTP/1.1 response with the status and body.
    static QByteArray Response(int status, const QByteArray& body)
    {
        return "HTTP/1.1 " + QByteArray::number(status) + (status < 300 ? " OK" : " Error") +
               "\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(body.size()) +
               "\r\nConnection: close\r\n\r\n" + body;
    }
    // Answers GET `path` (encoded, as on the request line) with `response`.
    void Serve(const QByteArray& path, const QByteArray& response) { m_routes[path] = response; }

    bool IsListening() const { return m_server.isListening(); }
    QString Address() const { return QString("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    QUrl Url(const QString& path) const { return QUrl(Address() + path); }
    const QStringList& Requests() const { return m_requests; }

private:
    QTcpServer m_server;
    QMap<QByteArray, QByteArray> m_routes;
    QStringList m_requests;
};
