#include "FaceComposer.h"
#include "GeneratorProcess.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

namespace {

using ReplyPointer = std::unique_ptr<QNetworkReply>;

ReplyPointer waitFor(QNetworkReply *reply)
{
    if (!reply->isFinished()) {
        QSignalSpy finished(reply, &QNetworkReply::finished);
        finished.wait(20000);
    }
    return ReplyPointer(reply);
}

ReplyPointer send(QNetworkAccessManager &network, const QUrl &url, const QByteArray &body,
    const QByteArray &method = "POST", const QSslConfiguration *tls = nullptr)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    if (tls != nullptr)
        request.setSslConfiguration(*tls);
    return waitFor(network.sendCustomRequest(request, method, body));
}

QByteArray promptBody(const QString &prompt)
{
    return QJsonDocument(QJsonObject { { "prompt", prompt } }).toJson(QJsonDocument::Compact);
}

int statusOf(const ReplyPointer &reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

QByteArray rawPost(const QByteArray &body)
{
    return "POST /api/generate-kaomoji.js HTTP/1.1\r\nHost: 127.0.0.1\r\n"
           "Content-Type: application/json\r\nConnection: close\r\nContent-Length: "
        + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// The face in a raw HTTP/1.1 answer, or nothing if it is not a 200 with a face.
QString faceIn(const QByteArray &answer)
{
    if (!answer.startsWith("HTTP/1.1 200"))
        return {};
    const qsizetype bodyStart = answer.indexOf("\r\n\r\n");
    const QJsonObject object = QJsonDocument::fromJson(answer.mid(bodyStart + 4)).object();
    return object.value("kaomoji").toString();
}

} // namespace

class GeneratorServerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_network.setProxy(QNetworkProxy::NoProxy);
        m_server = std::make_unique<GeneratorProcess>(QStringList { "--port", "0" });
        QVERIFY2(m_server->start(), qPrintable(m_server->standardError()));
        makeCertificate();
    }

    void announcesWhereItListens()
    {
        QVERIFY2(QRegularExpression("^http://127\\.0\\.0\\.1:\\d+$")
                     .match(m_server->origin())
                     .hasMatch(),
            qPrintable(m_server->origin()));
        QVERIFY(m_server->port() != 0);
    }

    void answersAPromptWithAFace()
    {
        const ReplyPointer reply = send(m_network, m_server->endpoint(), promptBody("happy cat"));
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(statusOf(reply), 200);
        QCOMPARE(reply->header(QNetworkRequest::ContentTypeHeader).toString(), "application/json");
        const QJsonObject object = QJsonDocument::fromJson(reply->readAll()).object();
        const QString face = object.value("kaomoji").toString();
        QVERIFY2(FaceComposer::isWellFormedFace(face), qPrintable(face));
        QVERIFY2(face.contains(u"ω") || face.contains(u"ﻌ") || face.contains(u"ェ")
                || face.contains(u"ㅅ") || face.contains(u"ｪ"),
            qPrintable(face));
    }

    void acceptsTheLargestAllowedRequest()
    {
        // A 500-character prompt in a body of exactly 16 KiB.
        QByteArray body = promptBody(QString(500, u'ä'));
        body.append(QByteArray(16 * 1024 - body.size(), ' '));
        QCOMPARE(body.size(), 16 * 1024);
        const ReplyPointer reply = send(m_network, m_server->endpoint(), body);
        QCOMPARE(statusOf(reply), 200);
        const QString face = QJsonDocument::fromJson(reply->readAll())["kaomoji"].toString();
        QVERIFY(FaceComposer::isWellFormedFace(face));
    }

    void refusesBadRequestsWithAMessage_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        const QString endpoint = "/api/generate-kaomoji.js";
        QTest::newRow("not JSON") << QByteArray("POST") << endpoint << QByteArray("happy cat")
                                  << 400 << "not valid JSON";
        QTest::newRow("truncated JSON")
            << QByteArray("POST") << endpoint << QByteArray("{\"prompt\": \"ca") << 400
            << "not valid JSON";
        QTest::newRow("empty body")
            << QByteArray("POST") << endpoint << QByteArray() << 400 << "empty";
        QTest::newRow("array") << QByteArray("POST") << endpoint << QByteArray("[\"cat\"]") << 400
                               << "JSON object";
        QTest::newRow("bare string")
            << QByteArray("POST") << endpoint << QByteArray("\"cat\"") << 400 << "JSON";
        QTest::newRow("no prompt") << QByteArray("POST") << endpoint
                                   << QByteArray("{\"promt\": \"cat\"}") << 400 << "\"prompt\"";
        QTest::newRow("number prompt")
            << QByteArray("POST") << endpoint << QByteArray("{\"prompt\": 42}") << 400 << "string";
        QTest::newRow("null prompt") << QByteArray("POST") << endpoint
                                     << QByteArray("{\"prompt\": null}") << 400 << "string";
        QTest::newRow("empty prompt")
            << QByteArray("POST") << endpoint << promptBody("") << 400 << "empty";
        QTest::newRow("blank prompt")
            << QByteArray("POST") << endpoint << promptBody(QString::fromUtf8(" \t\n\u3000")) << 400
            << "empty";
        QTest::newRow("long prompt")
            << QByteArray("POST") << endpoint << promptBody(QString(501, u'a')) << 400 << "500";
        QTest::newRow("body over 16 KiB")
            << QByteArray("POST") << endpoint << QByteArray(16 * 1024 + 1, ' ') << 413 << "16 KiB";
        QTest::newRow("body far over 16 KiB")
            << QByteArray("POST") << endpoint << QByteArray(600 * 1024, 'x') << 413 << "16 KiB";
        QTest::newRow("other path")
            << QByteArray("POST") << "/api/generate" << promptBody("cat") << 404 << endpoint;
        QTest::newRow("root") << QByteArray("GET") << "/" << QByteArray() << 404 << endpoint;
        QTest::newRow("GET") << QByteArray("GET") << endpoint << QByteArray() << 405 << "POST";
        QTest::newRow("PUT") << QByteArray("PUT") << endpoint << promptBody("cat") << 405 << "POST";
        QTest::newRow("DELETE") << QByteArray("DELETE") << endpoint << QByteArray() << 405
                                << "POST";
    }
    void refusesBadRequestsWithAMessage()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, message);
        QUrl url(m_server->origin());
        url.setPath(path);
        const ReplyPointer reply = send(m_network, url, body, method);
        QCOMPARE(statusOf(reply), status);
        QCOMPARE(reply->header(QNetworkRequest::ContentTypeHeader).toString(), "application/json");
        if (status == 405)
            QCOMPARE(reply->rawHeader("Allow"), "POST");
        const QJsonObject object = QJsonDocument::fromJson(reply->readAll()).object();
        QVERIFY(!object.contains("kaomoji"));
        const QString error = object.value("error").toString();
        QVERIFY2(error.contains(message), qPrintable(error));
    }

    void answersHundredsOfClientsAtOnce()
    {
        constexpr int clients = 300;
        std::vector<std::unique_ptr<QTcpSocket>> sockets;
        std::vector<QByteArray> answers(clients);
        int closed = 0;
        for (int i = 0; i < clients; ++i) {
            auto socket = std::make_unique<QTcpSocket>();
            QTcpSocket *raw = socket.get();
            const QByteArray request = rawPost(promptBody(QStringLiteral("happy cat %1").arg(i)));
            connect(raw, &QTcpSocket::connected, raw, [raw, request] { raw->write(request); });
            connect(raw, &QTcpSocket::readyRead, raw,
                [raw, &answer = answers[size_t(i)]] { answer += raw->readAll(); });
            connect(raw, &QTcpSocket::disconnected, raw, [&closed] { ++closed; });
            sockets.push_back(std::move(socket));
        }
        for (const auto &socket : sockets)
            socket->connectToHost(QHostAddress::LocalHost, m_server->port());
        QTRY_COMPARE_WITH_TIMEOUT(closed, clients, 60000);
        for (const QByteArray &answer : answers)
            QVERIFY2(FaceComposer::isWellFormedFace(faceIn(answer)), answer.left(200).constData());
    }

    void survivesGarbage()
    {
        QByteArray randomBytes(64 * 1024, Qt::Uninitialized);
        QRandomGenerator random(3);
        for (char &byte : randomBytes)
            byte = char(random.bounded(256));
        QByteArray manyHeaders = "GET / HTTP/1.1\r\n";
        for (int i = 0; i < 5000; ++i)
            manyHeaders += "X-" + QByteArray::number(i) + ": v\r\n";
        const QList<QByteArray> payloads {
            randomBytes,
            QByteArray(1000, '\0'),
            "GET / HTTP/1.1\r\nX-Big: " + QByteArray(100000, 'a') + "\r\n\r\n",
            manyHeaders + "\r\n",
            "GET /" + QByteArray(100000, 'p') + " HTTP/1.1\r\n\r\n",
            QByteArray(1024 * 1024, 'a'),
            "POST /api/generate-kaomoji.js HTTP/1.1\r\nContent-Length: 100\r\n\r\n{\"prompt\"",
            "POST /api/generate-kaomoji.js HTTP/1.1\r\nContent-Length: "
            "18446744073709551615\r\n\r\nab",
            "POST /api/generate-kaomoji.js HTTP/1.1\r\nContent-Length: -7\r\n\r\n",
            "POST /api/generate-kaomoji.js HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n",
            "BREW /api/generate-kaomoji.js HTCPCP/1.0\r\n\r\n",
            "POST /api/generate-kaomoji.js HTTP/1.1\r\nUpgrade: websocket\r\nConnection: "
            "Upgrade\r\n\r\n",
            "POST /api/generate-kaomoji.js HTTP/1.1\r\nContent-Length: "
            "16\r\n\r\n{\"prompt\":\"\xff\xfe\"}",
            "\r\n\r\n\r\n",
        };
        for (const QByteArray &payload : payloads) {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, m_server->port());
            QVERIFY(socket.waitForConnected(5000));
            socket.write(payload);
            socket.waitForBytesWritten(5000);
            socket.waitForReadyRead(200);
            socket.abort();
        }
        QVERIFY(m_server->isRunning());
        const ReplyPointer reply = send(m_network, m_server->endpoint(), promptBody("still here?"));
        QCOMPARE(statusOf(reply), 200);
    }

    void closesConnectionsThatNeverFinishARequest()
    {
        GeneratorProcess server({ "--port", "0", "--idle-timeout", "0.3" });
        QVERIFY2(server.start(), qPrintable(server.standardError()));
        QTcpSocket halfSent;
        halfSent.connectToHost(QHostAddress::LocalHost, server.port());
        QVERIFY(halfSent.waitForConnected(5000));
        halfSent.write("POST /api/generate-kaomoji.js HTTP/1.1\r\nContent-Length: 50\r\n\r\n{");
        QTcpSocket silent;
        silent.connectToHost(QHostAddress::LocalHost, server.port());
        QVERIFY(silent.waitForConnected(5000));
        QTRY_COMPARE_WITH_TIMEOUT(halfSent.state(), QAbstractSocket::UnconnectedState, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(silent.state(), QAbstractSocket::UnconnectedState, 10000);
        QVERIFY(server.isRunning());
    }

    void sameSeedSameFaces()
    {
        const QStringList prompts { "happy cat", "sleepy cat", "angry bear", "love", "xyzzy",
            "happy cat", "fish", "table flip" };
        QList<QStringList> runs;
        for (const QString seed : { "42", "42", "43" }) {
            GeneratorProcess server({ "--port", "0", "--seed", seed });
            QVERIFY2(server.start(), qPrintable(server.standardError()));
            QStringList faces;
            for (const QString &prompt : prompts) {
                const ReplyPointer reply = send(m_network, server.endpoint(), promptBody(prompt));
                QCOMPARE(statusOf(reply), 200);
                faces.append(QJsonDocument::fromJson(reply->readAll())["kaomoji"].toString());
            }
            runs.append(faces);
        }
        QCOMPARE(runs[0], runs[1]);
        QVERIFY(runs[0] != runs[2]);
    }

    void servesHttpsWithTheGivenCertificate()
    {
        if (m_certificate.isEmpty())
            QSKIP("openssl is not installed, so there is no certificate to serve");
        const QString &certificate = m_certificate;
        const QString &key = m_key;
        GeneratorProcess server({ "--port", "0", "--cert", certificate, "--key", key });
        QVERIFY2(server.start(), qPrintable(server.standardError()));
        QVERIFY2(server.origin().startsWith("https://127.0.0.1:"), qPrintable(server.origin()));

        QSslConfiguration trustingIt = QSslConfiguration::defaultConfiguration();
        trustingIt.setCaCertificates(QSslCertificate::fromPath(certificate));
        QCOMPARE(trustingIt.caCertificates().size(), 1);
        const ReplyPointer reply =
            send(m_network, server.endpoint(), promptBody("love"), "POST", &trustingIt);
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(statusOf(reply), 200);
        const QString face = QJsonDocument::fromJson(reply->readAll())["kaomoji"].toString();
        QVERIFY2(FaceComposer::isWellFormedFace(face), qPrintable(face));

        // Without trusting the certificate the connection is refused: this really is TLS.
        QNetworkAccessManager fresh;
        fresh.setProxy(QNetworkProxy::NoProxy);
        const ReplyPointer untrusted = send(fresh, server.endpoint(), promptBody("love"));
        QCOMPARE(untrusted->error(), QNetworkReply::SslHandshakeFailedError);
        QVERIFY(server.isRunning());
    }

    void refusesToStartWithAClearMessage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("port not a number") << QStringList { "--port", "http" } << "--port";
        QTest::newRow("port too large") << QStringList { "--port", "70000" } << "--port";
        QTest::newRow("bad address") << QStringList { "--listen", "nowhere" } << "--listen";
        QTest::newRow("bad seed") << QStringList { "--seed", "-1" } << "--seed";
        QTest::newRow("cert without key") << QStringList { "--cert", "a.pem" } << "--key";
        QTest::newRow("unknown option") << QStringList { "--colour" } << "colour";
        QTest::newRow("missing certificate") << QStringList { "--port", "0", "--cert",
            "/nonexistent/cert.pem", "--key", "/nonexistent/key.pem" }
                                             << "cannot read the certificate /nonexistent/cert.pem";
    }
    void refusesToStartWithAClearMessage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        GeneratorProcess server(arguments);
        QVERIFY(!server.start());
        QVERIFY(server.waitForExit(10000));
        QVERIFY(server.exitCode() != 0);
        QVERIFY2(server.standardError().contains(message), qPrintable(server.standardError()));
    }

    void refusesAKeyItCannotRead()
    {
        if (m_certificate.isEmpty())
            QSKIP("openssl is not installed, so there is no certificate to pair a key with");
        const QString &certificate = m_certificate;
        const QString key = m_tlsDirectory.filePath("broken-key.pem");
        QFile keyFile(key);
        QVERIFY(keyFile.open(QIODevice::WriteOnly));
        keyFile.write("-----BEGIN PRIVATE KEY-----\nnot a key\n-----END PRIVATE KEY-----\n");
        keyFile.close();

        GeneratorProcess server({ "--port", "0", "--cert", certificate, "--key", key });
        QVERIFY(!server.start());
        QVERIFY(server.waitForExit(10000));
        QVERIFY(server.exitCode() != 0);
        QVERIFY2(
            server.standardError().contains("private key"), qPrintable(server.standardError()));
    }

    void refusesAPortInUse()
    {
        QTcpServer occupant;
        QVERIFY(occupant.listen(QHostAddress::LocalHost, 0));
        const QString port = QString::number(occupant.serverPort());
        GeneratorProcess server({ "--port", port });
        QVERIFY(!server.start());
        QVERIFY(server.waitForExit(10000));
        QVERIFY(server.exitCode() != 0);
        const QString error = server.standardError();
        QVERIFY2(error.contains("cannot listen") && error.contains(port), qPrintable(error));
    }

    void cleanupTestCase()
    {
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->standardError()));
        m_server.reset();
    }

private:
    // A self-signed certificate for 127.0.0.1, made with the openssl command line.
    void makeCertificate()
    {
        const QString openssl = QStandardPaths::findExecutable("openssl");
        if (openssl.isEmpty() || !m_tlsDirectory.isValid())
            return;
        const QString certificate = m_tlsDirectory.filePath("cert.pem");
        const QString key = m_tlsDirectory.filePath("key.pem");
        QProcess make;
        make.start(openssl,
            { "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", certificate,
                "-days", "1", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1" });
        QVERIFY(make.waitForFinished(60000));
        QVERIFY2(make.exitCode() == 0, make.readAllStandardError().constData());
        m_certificate = certificate;
        m_key = key;
    }

    QNetworkAccessManager m_network;
    QTemporaryDir m_tlsDirectory;
    QString m_certificate;
    QString m_key;
    std::unique_ptr<GeneratorProcess> m_server;
};

QTEST_GUILESS_MAIN(GeneratorServerTest)
#include "GeneratorServerTest.moc"
