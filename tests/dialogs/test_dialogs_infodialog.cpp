// The information dialog against the simulated handheld: keyed requests, the ids and
// the version shown, and the dialog's place at the end of the dispatch chain.

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include "FindControl.h"
#include "HandheldInfoDialog.h"
#include "InfoExchange.h"
#include "SimulatedLink.h"

// Puts an information dialog, its InfoExchange and a simulated handheld together and follows the
// three requests that showing the dialog sets off: unit id, card id, BIOS version. Packets from
// the handheld are pumped into InfoExchange::HandlePacket, and the tests read the answers from the
// dialog's line edits, found by object name. The version is asked for last, so its arrival marks
// the end of an exchange. Each test gets a fresh link, exchange and dialog, built in that order
// and taken down in reverse.
Q_DECLARE_METATYPE(HandheldId)
Q_DECLARE_METATYPE(BiosVersion)

namespace {
const QString Retrieving = QStringLiteral("Retrieving...");

// CountingId(0xF0) gives F0 to FF over the 16 bytes. Since all bytes differ, one that is swapped,
// dropped or repeated would show in the text.
HandheldId CountingId(std::uint8_t first) {
  HandheldId id;
  for (std::size_t i = 0; i < id.size(); ++i) id[i] = static_cast<std::uint8_t>(first + i);
  return id;
}

QString KeyOf(const KeyedRequest& request) {
  // The length is passed explicitly, so the conversion does not depend on a zero after the key.
  return QString::fromLatin1(reinterpret_cast<const char*>(request.Key.data()), int(KeyLength));
}
}  // namespace

class InfoDialogTest : public QObject {
  Q_OBJECT

  std::unique_ptr<SimulatedLink> Link;
  // Info works on Link's Comm and Dialog holds a plain pointer to Info, so the order of these
  // members matters: destruction runs from the last one up.
  std::unique_ptr<InfoExchange> Info;
  std::unique_ptr<HandheldInfoDialog> Dialog;

  bool PumpUntil(const std::function<bool()>& done) {
    // The exchange is the only receiver here, so a packet it declines goes to nobody else.
    return Link->PumpUntil([this](const std::uint8_t* packet) { return Info->HandlePacket(packet); }, done);
  }

  bool RunExchangeUntilVersion(const QString& version) {
    // Tells the end of an exchange by the shown text, so the awaited version must differ from the
    // one already in the field; otherwise this returns before anything has been answered.
    return PumpUntil([&] { return Find<QLineEdit>(*Dialog, "BiosVersionEdit")->text() == version; });
  }

 private slots:
  void init() {
    Link = std::make_unique<SimulatedLink>();
    QVERIFY(Link->Connect());
    // Recording begins once the link is up, which keeps the handshake out of it: index 0 is the
    // first request of the exchange.
    Link->Handheld->RecordPackets(true);
    Info = std::make_unique<InfoExchange>(Link->Comm);
    Dialog = std::make_unique<HandheldInfoDialog>(nullptr, Info.get());
  }

  void cleanup() {
    // The dialog goes first, while the exchange it points to still exists, and the link that both
    // rest on goes last.
    Dialog.reset();
    Info.reset();
    Link.reset();
  }

  void formAsDesigned() {
    QCOMPARE(Dialog->objectName(), QStringLiteral("HandheldInfoDialog"));
    QCOMPARE(Dialog->windowTitle(), QStringLiteral("Info"));
    // The design's size and places, widened only as far as the labels and ids need
    // where the dialog's font is wider than the design's.
    QCOMPARE(Dialog->height(), 111);
    QVERIFY(Dialog->width() >= 327);
    QCOMPARE(Find<QLabel>(*Dialog, "BiosVersionLabel")->text(), QStringLiteral("BIOS Version:"));
    QCOMPARE(Find<QLabel>(*Dialog, "UnitIdLabel")->pos(), QPoint(16, 48));
    QCOMPARE(Find<QLabel>(*Dialog, "CardIdLabel")->text(), QStringLiteral("SMCID:"));
    const QRect idEdit = Find<QLineEdit>(*Dialog, "UnitIdEdit")->geometry();
    QCOMPARE(idEdit.top(), 44);
    QCOMPARE(idEdit.height(), 21);
    QVERIFY(idEdit.left() >= 88 && idEdit.width() >= 233);
    // With a wide font the labels grow, and the edits must move right with them instead of being
    // overlapped.
    QVERIFY(idEdit.left() > Find<QLabel>(*Dialog, "BiosVersionLabel")->geometry().right());
    for (QLineEdit* edit : {Find<QLineEdit>(*Dialog, "BiosVersionEdit"), Find<QLineEdit>(*Dialog, "UnitIdEdit"),
                            Find<QLineEdit>(*Dialog, "CardIdEdit")}) {
      QCOMPARE(edit->text(), Retrieving);
      QVERIFY(edit->isReadOnly());
    }
    QCOMPARE(Find<QLineEdit>(*Dialog, "BiosVersionEdit")->nextInFocusChain(), Find<QLineEdit>(*Dialog, "UnitIdEdit"));
    QCOMPARE(Find<QLineEdit>(*Dialog, "UnitIdEdit")->nextInFocusChain(), Find<QLineEdit>(*Dialog, "CardIdEdit"));
  }

  // Packets reach the dialog last; until it has been shown they pass by untouched.
  void declinesPacketsUntilShown() {
    const Packet packet = MakeCommandPacket(gpFolderEnd);
    QVERIFY(!Info->HandlePacket(packet.data()));
    // Building the dialog sends nothing; requests begin with the first show.
    QCOMPARE(Link->Handheld->PacketsReceived(), std::size_t{0});
    Dialog->show();
    Dialog->hide();
    // What counts is having been shown, not being visible: the dialog is hidden again here and the
    // packet is taken all the same.
    QVERIFY(Info->HandlePacket(packet.data()));
  }

  void exchange_data() {
    QTest::addColumn<HandheldId>("unitId");
    QTest::addColumn<HandheldId>("cardId");
    QTest::addColumn<BiosVersion>("version");
    QTest::addColumn<QString>("unitText");
    QTest::addColumn<QString>("cardText");
    QTest::addColumn<QString>("versionText");

    QTest::newRow("counting ids, version 1.2.30")
        << CountingId(0x00) << CountingId(0xF0) << BiosVersion{1, 2, 30} << "000102030405060708090A0B0C0D0E0F"
        << QStringLiteral("F0F1F2F3F4F5F6F7F8F9FAFBFCFDFEFF") << "1.2.30";
    // Zero bytes must keep both their digits: 16 of them make 32 zeros. The version's parts are
    // written in decimal without padding, and 255 is the largest a byte can hold.
    QTest::newRow("zero ids, widest version")
        << HandheldId{} << CountingId(0xA0) << BiosVersion{255, 0, 7} << "00000000000000000000000000000000"
        << QStringLiteral("A0A1A2A3A4A5A6A7A8A9AAABACADAEAF") << "255.0.7";
  }

  void exchange() {
    QFETCH(HandheldId, unitId);
    QFETCH(HandheldId, cardId);
    QFETCH(BiosVersion, version);
    QFETCH(QString, versionText);
    Link->Handheld->SetUnitId(unitId);
    Link->Handheld->SetCardId(cardId);
    Link->Handheld->SetBiosVersion(version);

    Dialog->show();
    // The version answers the third request, so both ids are already in place when this returns.
    QVERIFY(RunExchangeUntilVersion(versionText));
    QTEST(Find<QLineEdit>(*Dialog, "UnitIdEdit")->text(), "unitText");
    QTEST(Find<QLineEdit>(*Dialog, "CardIdEdit")->text(), "cardText");

    const std::vector<Packet>& sent = Link->Handheld->RecordedPackets();
    QCOMPARE(sent.size(), std::size_t{3});
    const QRegularExpression keyForm(QStringLiteral("^[0-9A-Z]{16}$"));
    // The ids are requested in this order, each with a key of 16 digits or capital letters.
    // Rebuilding the packet from the opcode and key that were read, and comparing it whole, would
    // reveal any stray byte elsewhere in it.
    for (const auto& [packet, opcode] : {std::pair{sent[0], gpGetPduId}, {sent[1], gpGetSmcId}}) {
      const KeyedRequest request = ReadKeyedRequestPacket(packet.data());
      QCOMPARE(request.Opcode, std::uint8_t(opcode));
      QVERIFY2(keyForm.match(KeyOf(request)).hasMatch(), qPrintable(KeyOf(request)));
      // Nothing follows the key.
      QCOMPARE(packet, MakeKeyedRequestPacket(request));
    }
    // The version request is a bare command packet, without a key.
    QCOMPARE(sent[2], MakeCommandPacket(gpGetBiosVersion));

    // Idle now: every packet is still taken, and nothing changes.
    const QString unitShown = Find<QLineEdit>(*Dialog, "UnitIdEdit")->text();
    const Packet stray = MakeValuePacket(0xFFFFFFFF);
    QVERIFY(Info->HandlePacket(stray.data()));
    QCOMPARE(Find<QLineEdit>(*Dialog, "UnitIdEdit")->text(), unitShown);
    QCOMPARE(Find<QLineEdit>(*Dialog, "BiosVersionEdit")->text(), versionText);
    // Still three, so the stray packet was swallowed without a request being sent in return.
    QCOMPARE(Link->Handheld->PacketsReceived(), std::size_t{3});
  }

  // Showing again asks afresh; the earlier values stay until the new answers arrive.
  void showingAgainRestartsTheExchange() {
    Link->Handheld->SetUnitId(CountingId(0x10));
    Link->Handheld->SetBiosVersion({1, 2, 30});
    Dialog->show();
    QVERIFY(RunExchangeUntilVersion(QStringLiteral("1.2.30")));
    Dialog->hide();

    Link->Handheld->SetUnitId(CountingId(0x20));
    // The version has to change along with the id, as the wait below looks for the new version's
    // text.
    Link->Handheld->SetBiosVersion({2, 0, 1});
    Dialog->show();
    // No packet has been pumped since the second show, so the fields must still hold the first
    // exchange's answers and not "Retrieving...".
    QCOMPARE(Find<QLineEdit>(*Dialog, "UnitIdEdit")->text(), QStringLiteral("101112131415161718191A1B1C1D1E1F"));
    QCOMPARE(Find<QLineEdit>(*Dialog, "BiosVersionEdit")->text(), QStringLiteral("1.2.30"));
    QVERIFY(RunExchangeUntilVersion(QStringLiteral("2.0.1")));
    QCOMPARE(Find<QLineEdit>(*Dialog, "UnitIdEdit")->text(), QStringLiteral("202122232425262728292A2B2C2D2E2F"));
    // The first exchange used indices 0 to 2, so index 3 is the first request of the second one,
    // which starts over at the unit id.
    QCOMPARE(ReadOpcode(Link->Handheld->RecordedPackets()[3].data()), std::uint8_t(gpGetPduId));
  }

  // Closed before the answers are in, the exchange still runs to its end.
  void answersLandAfterTheDialogIsClosed() {
    Link->Handheld->SetBiosVersion({1, 2, 30});
    Dialog->show();
    Dialog->close();
    QVERIFY(RunExchangeUntilVersion(QStringLiteral("1.2.30")));
    // An id of 16 bytes takes 32 hex digits, while the placeholder "Retrieving..." has 13
    // characters, so the length alone shows that an answer came in.
    QCOMPARE(Find<QLineEdit>(*Dialog, "CardIdEdit")->text().size(), 32);
  }
};

QTEST_MAIN(InfoDialogTest)
#include "test_dialogs_infodialog.moc"
