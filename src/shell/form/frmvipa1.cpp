#include "shell/form/frmvipa1.h"


#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QWindowStateChangeEvent>
#include <algorithm>

#include "board/layout.h"
#include "shell/look/drawing.h"
#include "shell/look/fonts.h"
#include "shell/look/formscale.h"
#include "shell/panels/frmsplash.h"
#include "shell/panels/helpwindow.h"
#include "shell/panels/messagepanel.h"
#include "shell/look/widgets.h"
#include "shell/puzzles/gamepath.h"

namespace shell {

namespace {

const QColor kWindowGrey(192, 192, 192);
const QColor kCounterGrey(224, 224, 224);
const QColor kNoteYellow(255, 255, 192);

QFont sansSerif(double points, bool bold = false)
{
    return designFont(QStringLiteral("MS Sans Serif"), points, bold);
}

void setBackground(QWidget* w, const QColor& colour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, colour);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

// The four counter labels: grey, framed, right-aligned, in the window's font.
QLabel* counterLabel(QWidget* parent, const QString& text, QRect geometry, FormScale& scale)
{
    auto* l = new CounterLabel(text, parent);
    scale.place(l, geometry);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setLineWidth(1);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setBackground(l, kCounterGrey);
    return l;
}

// UUSI and TAUKO: like OK on the panel, a button with the focus is pressed
// by Enter as well as by the space bar.
QPushButton* button(QWidget* parent, const QString& text, QRect geometry, FormScale& scale)
{
    auto* b = new QPushButton(text, parent);
    b->setFont(sansSerif(8.25));
    scale.place(b, geometry);
    b->setAutoDefault(true);
    return b;
}

// The intro, one text with a line of the panel on each of its lines: lines
// of nine blanks open a paragraph, six blanks continue it, and each line
// fits the panel.
//: One line of the panel to each line, at 12 points: nine blanks open a
//: paragraph, six continue it, and no line is wider than the panel.
const char* const kIntro = QT_TRANSLATE_NOOP("shell::frmVipa1",
    "         Peli on C++/Qt-erikoistyökurssin esimerkkityö.\n"
    "      Pelaaminen sopii kaiken ikäisille, mutta koodiin\n"
    "      tutustuminen vain C++:aa ja Qt:ta aiemmin\n"
    "      harrastaneille.\n"
    "         Palikoita siirrellään hiirellä raahaamalla.\n"
    "      Aikalaskuri käynnistyy ensimmäisen palikan va-\n"
    "      linnasta.\n"
    "         Tavoitteena on saada iso neliö ulos pelilaudan\n"
    "      alareunassa olevasta portista mahdollisimman\n"
    "      nopeasti ja vähin siirroin.");

}  // namespace

frmVipa1::frmVipa1(const Platform& platform_, QWidget* parent)
    : QMainWindow(parent), game(this), boxes_(platform_.dialogs, [this] { rooms_.gate->settle(); }),
      platform{platform_.clock, boxes_, platform_.help, platform_.dataDir, platform_.dataProblem,
               platform_.windowSizes}
{
    setObjectName(QStringLiteral("frmVipa1"));
    setWindowTitle(QStringLiteral("Tolvakokeilu"));
    AccessibleNames::installInterfaces();
    showSplash();
    buildControls();
    buildRooms();
    buildMenus();
    connectHandlers();
    // The client area below the menu bar is 401 x 318; the window stays sizable.
    resize(401, 318 + menuBar()->sizeHint().height());
    // The size the player left it at, made to fit the screen it opens on.
    if (platform.windowSizes)
        if (const std::optional<QSize> size = platform.windowSizes->remembered(); size && screen())
            resize(fittedToScreen(*size, screen()->availableGeometry().size()));
    Form_Load();
}

frmVipa1::~frmVipa1() = default;

void frmVipa1::buildControls()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setBackground(client, kWindowGrey);
    client->setFont(sansSerif(9.75));
    setCentralWidget(client);
    // Every control is placed through the scale room, from its design rectangle.
    rooms_.scale = new FormScale(client);
    FormScale& scale = *rooms_.scale;
    scale.keepFont(client);

    // Created from the bottom of the stacking order up: a later sibling lies
    // over an earlier one.  The window's own labels lie under everything.
    lblSiirrot = counterLabel(client, tr("SIIRROT "), {272, 24, 65, 19}, scale);
    lblSkpl = counterLabel(client, QStringLiteral("0"), {336, 24, 41, 19}, scale);
    lblAika = counterLabel(client, tr("AIKA "), {272, 48, 65, 19}, scale);
    lblAsek = counterLabel(client, QStringLiteral("0"), {336, 48, 41, 19}, scale);

    lblOhje = new AutoSizeLabel(client);
    lblOhje->setFont(sansSerif(9.75, true));
    lblOhje->setAlignment(Qt::AlignCenter);
    setBackground(lblOhje, kNoteYellow);
    scale.place(lblOhje, {272, 248, 97, 16});
    lblOhje->setText(tr(" Syötä nimesi "));

    cboNimi = new NameBox(client);
    cboNimi->setFont(sansSerif(9.75, true));
    scale.place(cboNimi, {248, 216, 145, 24});
    cboNimi->hide();

    txtNimi = new QLineEdit(client);
    txtNimi->setFont(sansSerif(9.75, true));
    scale.place(txtNimi, {296, 216, 49, 24});
    txtNimi->setAlignment(Qt::AlignCenter);
    txtNimi->setEchoMode(QLineEdit::Password);
    txtNimi->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    txtNimi->hide();

    cmdTauko = button(client, tr("TAUKO"), {272, 104, 105, 25}, scale);
    cmdTauko->hide();

    Pohja = new PictureBox(client);
    setBackground(Pohja, kWindowGrey);
    Pohja->setFont(sansSerif(8.25));
    scale.place(Pohja, QRect(QPoint(16, 0), kBoardPictureSize));
    const QPixmap arrow = QPixmap::fromImage(drawArrowPointer(devicePixelRatioF()));
    const board::Layout start = board::Layout::design();
    for (int i = 0; i < board::kPieces; ++i) {
        Pala[i] = new BlockWidget(i, Pohja);
        Pala[i]->setObjectName(QStringLiteral("Pala%1").arg(i));
        scale.placeBlock(Pala[i], start.left(i), start.top(i));
        setBackground(Pala[i], blockBackground(i));
    }
    for (int k = 0; k < 5; ++k) {
        // Pointers stand on blocks 0-3 and on the big block; the mouse goes
        // through them to the block.
        const bool big = k == 4;
        imgC[k] = new QLabel(Pala[big ? 9 : k]);
        scale.place(imgC[k], {big ? 48 : 24, big ? 40 : 16, 32, 32});
        imgC[k]->setPixmap(arrow);
        imgC[k]->setAttribute(Qt::WA_TransparentForMouseEvents);
        imgC[k]->hide();
    }

    cmdUusi = button(client, tr("UUSI"), {272, 72, 105, 25}, scale);
    cmdUusi->hide();

    Tulos = new MessagePanel(client);
    scale.place(Tulos, QRect(QPoint(8, 0), Tulos->size()));
    cmdOK = Tulos->cmdOK;
    List2 = Tulos->List2;
    scale.place(cmdOK, cmdOK->geometry());  // inside the panel's border
    scale.place(List2, List2->geometry());

    List1 = new QListWidget(client);
    List1->setFont(designFont(QStringLiteral("Courier New"), 9.75, true));
    scale.place(List1, {72, 0, 321, 132});
    List1->hide();

    Frame1 = new QGroupBox(tr("--- ESITTELY"), client);
    Frame1->setFont(sansSerif(12, true));
    scale.place(Frame1, {248, 112, 145, 193});
    Frame1->setAutoFillBackground(true);  // it covers what lies under it
    lblEs = new QLabel(tr("Voit siirtää palik- kaa "), Frame1);
    lblEs->setFont(sansSerif(9.75, true));
    scale.place(lblEs, {8, 24, 129, 161});
    lblEs->setWordWrap(true);
    lblEs->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBackground(lblEs, kNoteYellow);
    Frame1->hide();

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    Timer1->setTimerType(Qt::PreciseTimer);  // a coarse timer may tick early
    Timer2 = new QTimer(this);
    Timer2->setInterval(10000);
    Timer3 = new QTimer(this);
    Timer3->setInterval(15000);
}

void frmVipa1::buildRooms()
{
    FormRooms& r = rooms_;
    r.gate = std::make_unique<BoardGate>(static_cast<GateHost&>(*this));
    // A change of scale drops a drag under way, as a box does; the blocks
    // then stand where the model has them, at the new scale.
    connect(r.scale, &FormScale::rescaled, this, [this] {
        gate().settle();
        placeBlocks();
    });
    r.note = std::make_unique<InstructionNote>(lblOhje);
    r.animator = std::make_unique<BlockAnimator>(game.board, [this] { placeBlocks(); });
    r.moves = std::make_unique<MovePlayer>(game, *r.animator, *r.gate, static_cast<MoveHost&>(*this));
    r.hints = std::make_unique<HintController>(game, *r.moves, *r.gate, *r.note, boxes_, Pohja);
    r.puzzle = std::make_unique<PuzzleGame>();
    connect(r.puzzle.get(), &PuzzleGame::titleChanged, this, &QWidget::setWindowTitle);
    r.wins = std::make_unique<WinRecorder>(*r.gate);
    r.puzzle->setWinWriter(r.wins->writer());
    connect(r.wins.get(), &WinRecorder::tell, this, [this](const QString& text) { platform.dialogs.ok(text); });
    r.keys = std::make_unique<KeyboardPlay>(game, *r.moves, *r.gate, *r.note, static_cast<KeyboardHost&>(*this), Pala,
                                            this, Tulos, cmdOK);
    r.names = std::make_unique<AccessibleNames>(game.board, AccessibleNames::Controls{.blocks = Pala,
                                                                                     .board = Pohja,
                                                                                     .moves = lblSkpl,
                                                                                     .seconds = lblAsek,
                                                                                     .movesCaption = lblSiirrot,
                                                                                     .secondsCaption = lblAika,
                                                                                     .nameBox = cboNimi,
                                                                                     .passwordBox = txtNimi,
                                                                                     .newGame = cmdUusi,
                                                                                     .pause = cmdTauko,
                                                                                     .savedGames = List1});
}

void frmVipa1::buildMenus()
{
    mnuTied = menuBar()->addMenu(tr("Tiedosto"));
    mnuAvaa = mnuTied->addAction(tr("Avaa"));
    mnuSave = mnuTied->addAction(tr("Tallenna siirrot"));
    mnuSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuVP = mnuTied->addAction(tr("Vaihda pelaajaa"));
    mnuVP->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    mnuLoppu = mnuTied->addAction(tr("Lopeta"));
    mnuLoppu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    rooms_.steps = std::make_unique<HistorySteps>(game, gate(), mnuTied, mnuSave, [this] {
        hints().hideCount();
        List1->hide();  // stepping through the game on the board, as a grab does
        placeBlocks();
    });

    mnuShow = menuBar()->addMenu(tr("Näytä"));
    mnuTT = mnuShow->addAction(tr("Top Ten"));
    mnuOT = mnuShow->addAction(tr("Omat tulokset"));
    mnuTehtavat = mnuShow->addAction(tr("Tehtävät…"));
    mnuTehtavat->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));

    mnuOhje = menuBar()->addMenu(tr("Ohje"));
    mnuHTM = mnuOhje->addAction(tr("HTML-ohje"));
    mnuSA = mnuOhje->addAction(tr("Siirtoanimaatio"));
    mnuVihje = mnuOhje->addAction(tr("Vihje"));
    mnuVihje->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    mnuRatkaise = mnuOhje->addAction(tr("Ratkaise"));
    mnuRatkaise->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));

    // Every command finds the board settled (a drag under way dropped, a
    // hinted drag ended), and those that would replace the game or draw on
    // the panel wait for the result of a won game.
    BoardGate& g = gate();
    using enum CommandKind;
    g.connect(mnuAvaa, Replacing, [this] { mnuAvaa_Click(); });
    g.connect(mnuSave, Plain, [this] { mnuSave_Click(); });
    g.connect(mnuVP, Replacing, [this] { mnuVP_Click(); });
    g.connect(mnuLoppu, Plain, [this] { mnuLoppu_Click(); });
    g.connect(mnuTT, Replacing, [this] { mnuTT_Click(); });
    g.connect(mnuOT, Replacing, [this] { mnuOT_Click(); });
    g.connect(mnuTehtavat, Plain, [this] { openPuzzleChooser(puzzle().current()); });
    g.connect(mnuHTM, Plain, [this] { mnuHTM_Click(); });
    g.connect(mnuSA, Replacing, [this] { mnuSA_Click(); });
    g.connect(mnuVihje, Plain, [this] { hints().hint(); });
    g.connect(mnuRatkaise, Plain, [this] { hints().solve(); });
    g.connect(cmdUusi, Replacing, [this] { cmdUusi_Click(); });
    // TAUKO draws its pause on the panel: not over a won game's result.
    g.connect(cmdTauko, Replacing, [this] { cmdTauko_Click(); });

    // The window's size: a quarter of the design larger (Ctrl++) or smaller
    // (Ctrl+-), or the design's own (Ctrl+0).  Keys of the window, in no menu.
    auto zoomKeys = [this, &g](QList<QKeySequence> keys, int steps) {
        auto* action = new QAction(this);
        action->setShortcuts(keys);
        addAction(action);
        g.connect(action, Plain, [this, steps] { formScale().zoom(steps); });
    };
    const auto keypad = Qt::ControlModifier | Qt::KeypadModifier;
    zoomKeys({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal),
              QKeySequence(QKeyCombination(keypad, Qt::Key_Plus))},
             1);
    zoomKeys({QKeySequence(Qt::CTRL | Qt::Key_Minus), QKeySequence(QKeyCombination(keypad, Qt::Key_Minus))}, -1);
    zoomKeys({QKeySequence(Qt::CTRL | Qt::Key_0)}, 0);

    // F10 opens the menu bar, as on other desktops (Alt alone does too).
    auto* menuKey = new QAction(this);
    menuKey->setShortcut(QKeySequence(Qt::Key_F10));
    addAction(menuKey);
    g.connect(menuKey, Plain, [this] { menuBar()->setActiveAction(mnuTied->menuAction()); });

    buildOwnPuzzles();  // the editor and the codes, with their commands
    buildGamePath();    // Pelin kulku
}

void frmVipa1::connectHandlers()
{
    for (BlockWidget* block : Pala) {
        // A press with no other button held finds every earlier press let
        // go, whether or not its release reached a block: a drag still
        // under way has lost its release, and the press begins afresh.
        connect(block, &BlockWidget::pressAlone, this, &frmVipa1::endDragUnderWay);
        // The handlers take the pointer in board units from the block's
        // corner, whatever the scale the window shows.
        using Handler = void (frmVipa1::*)(int, int, int, float, float);
        auto unscaled = [this, block](Handler handler) {
            return [this, block, handler](int index, int button, int shift, float x, float y) {
                const QPointF at = formScale().toBlockUnits(block, QPointF(x, y), game.board.left[index],
                                                            game.board.top[index]);
                (this->*handler)(index, button, shift, float(at.x()), float(at.y()));
            };
        };
        connect(block, &BlockWidget::mouseDown, this, unscaled(&frmVipa1::Pala_MouseDown));
        connect(block, &BlockWidget::mouseMove, this, unscaled(&frmVipa1::Pala_MouseMove));
        connect(block, &BlockWidget::mouseUp, this, unscaled(&frmVipa1::Pala_MouseUp));
        connect(block, &BlockWidget::keyDown, this, &frmVipa1::Pala_KeyDown);
        connect(block, &BlockWidget::keyUp, this, &frmVipa1::Pala_KeyUp);
    }
    connect(cmdOK, &QPushButton::clicked, this, &frmVipa1::cmdOK_Click);

    connect(Timer1, &QTimer::timeout, this, &frmVipa1::Timer1_Timer);
    connect(Timer2, &QTimer::timeout, this, &frmVipa1::Timer2_Timer);
    connect(Timer3, &QTimer::timeout, this, &frmVipa1::Timer3_Timer);

    connect(new ClickWatcher(Frame1), &ClickWatcher::clicked, this, &frmVipa1::Frame1_Click);
    connect(new ClickWatcher(lblEs), &ClickWatcher::clicked, this, &frmVipa1::lblEs_Click);

    connectLogin();       // the name and password boxes
    connectSavedList();   // the list of saved games
}

// ---- Start-up, resize, intro -----------------------------------------------

void frmVipa1::showSplash()
{
    // The splash comes up before anything else is built and covers the
    // preparation; this window stays hidden until the splash goes.
    splash = std::make_unique<frmSplash>(nullptr, frmSplash::Show::AtOnce);
    connect(splash.get(), &frmSplash::unloaded, this, &frmVipa1::splashUnloaded);
    splash->raise();
    splash->activateWindow();
}

void frmVipa1::Form_Load()
{
    // The splash is already up (showSplash, first thing in the constructor).
    // The pictures get the screen's pixels; their geometry stays the design's.
    const qreal ratio = devicePixelRatioF();
    FacePainter painter;  // prepares the emboss offsets
    game.load();          // the home position of every block
    for (int i = 0; i < board::kPieces; ++i) {
        faces[i] = painter.drawFace(i, ratio);
        Pala[i]->setFace(faces[i]);
    }
    boardFrame = drawBoardFrame(ratio);
    Pohja->setPicture(boardFrame);
    formScale().setPictures({.blocks = Pala, .board = Pohja, .pointers = imgC, .panel = Tulos});
    game.alku();
    placeBlocks();

    // The program's icon is the board in its start layout; the splash shows
    // the same picture as its logo.  Nothing has been painted yet, so the
    // splash comes up with it.
    const QImage startBoard = drawStartBoard(boardFrame, faces);
    icon = fittedPicture(startBoard, QSize(32, 32), ratio);
    setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    splash->setWindowIcon(windowIcon());
    splash->setLogo(fittedPicture(startBoard, QSize(153, 154), ratio));
}

void frmVipa1::splashUnloaded()
{
    // A window closed maximised comes back maximised.
    if (platform.windowSizes && platform.windowSizes->rememberedMaximized())
        showMaximized();
    else
        show();
    activateWindow();
    Timer2->start();
}

void frmVipa1::Form_Resize()
{
    // The intro is redrawn only while it is what the panel shows; a pause, a
    // result or a list stays as it is.
    if (panelMode == 0 && !Tulos->isHidden())
        terve();
    nimet();
}

void frmVipa1::terve()
{
    Tulos->clear();
    Tulos->setFontSize(20);
    Tulos->setColor(Qt::black);
    Tulos->currentY = 20;
    Tulos->print(QStringLiteral("           TOLVAKOKEILU"));
    Tulos->endLine();
    Tulos->setFontSize(12);
    Tulos->endLine();
    for (const QString& line : tr(kIntro).split(u'\n')) {
        Tulos->print(line);
        Tulos->endLine();
    }
    if (!Tulos->isHidden())
        cmdOK->setFocus();
}

void frmVipa1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void frmVipa1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Another window has the mouse now: the release of a drag under way
    // goes there.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        endDragUnderWay();
    // Minimizing and restoring change no size here, but count as a resize.
    if (event->type() == QEvent::WindowStateChange) {
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        if ((change->oldState() | windowState()) & Qt::WindowMinimized)
            Form_Resize();
    }
}

void frmVipa1::closeEvent(QCloseEvent* event)
{
    // The close box and "Lopeta" find the board settled, as every command does.
    gate().settle();
    if (!Form_Unload()) {
        event->ignore();
        return;
    }
    if (platform.windowSizes) {
        // A maximised window is kept as maximised, with the size it takes
        // when it is made normal again: not as a plain window as large as
        // the screen.
        const bool maximized = isMaximized();
        platform.windowSizes->remember(maximized ? normalGeometry().size() : size());
        platform.windowSizes->rememberMaximized(maximized);
    }
    event->accept();
}

// ---- Blocks ----------------------------------------------------------------

void frmVipa1::placeBlocks()
{
    for (int i = 0; i < board::kPieces; ++i) {
        formScale().placeBlock(Pala[i], game.board.left[i], game.board.top[i]);
        Pala[i]->setEnabled(game.board.pieceEnabled[i]);
    }
    Pohja->setEnabled(game.board.boardEnabled);
    keyboard().blocksPlaced();
    names().blocksPlaced();
    if (rooms_.steps)
        rooms_.steps->refresh();
    if (rooms_.path)
        rooms_.path->boardChanged();
}

void frmVipa1::Pala_MouseDown(int Index, int Button, int, float X, float Y)
{
    if (gate().ask(BoardInput::Press) != Verdict::Take)
        return;
    hints().hideCount();
    grab(Index, Button, X, Y);
    placeBlocks();
}

void frmVipa1::Pala_MouseMove(int Index, int Button, int, float X, float Y)
{
    // The pointer names the block a press would grab, and moves the
    // player's own drag; not a press used up, nor a drag the hints play.
    if (gate().pressSwallowed() || movePlayer().playing())
        return;
    game.mouseMove(Index, Button, X, Y);
    placeBlocks();
}

void frmVipa1::Pala_MouseUp(int, int Button, int, float, float)
{
    if (gate().pressSwallowed()) {
        gate().pressEnded();  // the press that was used up has ended
        return;
    }
    if (movePlayer().playing())
        return;
    game.mouseUp(Button);
    placeBlocks();
}

void frmVipa1::Pala_KeyDown(int Index, int KeyCode, int)
{
    if (keyboard().keyDown(Index, KeyCode, Pala[Index]->keyRepeats()))
        return;  // a block chosen, taken, moved or put down by keys
    if (KeyCode >= board::KeyLeft && KeyCode <= board::KeyDown) {
        if (gate().ask(BoardInput::Step) != Verdict::Take)
            return;
        hints().hideCount();
        List1->hide();  // stepping through the game on the board, as a grab does
    }
    game.keyDown(KeyCode);  // F1 comes back as helpRequested
    placeBlocks();
}

void frmVipa1::Pala_KeyUp(int, int, int)
{
    if (keyboard().keyUp())
        return;  // a block is held by keys: the board waits for its release
    // The release rebuilds the grid where a stepping key may act: never
    // under a drag, whose blocks stand between cells.
    if (gate().answer(BoardInput::Step) != Verdict::Take)
        return;
    game.keyUp();
    placeBlocks();
}

void frmVipa1::cmdUusi_Click()
{
    if (!mayStartNewGame())
        return;
    replaceGame({.start = game.home()});
}

bool frmVipa1::mayStartNewGame()
{
    // The new game is the player's: a demonstration gliding over the board
    // ends, and gives back the game it held aside, to be asked about.
    if (boardFacts().has(Fact::Demo))
        Frame1_Click();
    return mayReplaceGame();
}

// ---- One start for every game ------------------------------------------------

void frmVipa1::replaceGame(const NewGame& next)
{
    // Whatever moves blocks ends, moving none further: the solution, a
    // hinted drag and a drag under way (dropped, its blocks back on their
    // cells), and any glide.
    hints().stop();
    endDragUnderWay();
    animator().stop();
    // The counters first: a history the board cannot hold is stepped back
    // as it goes on the board, and the move counter follows that.
    lblSkpl->setText(next.moves);
    lblAsek->setText(next.seconds);

    game.restore(next.start, next.history, next.shown);
    game.tila();
    game.startTime = next.startTime;
    game.baseTime = next.baseTime;
    game.pauseTime = next.pauseTime;
    game.paused = next.paused;

    if (next.clockShown)
        armClockTick();
    else
        Timer1->stop();
    cmdTauko->setVisible(next.taukoShown);
    if (next.uusiShown)
        cmdUusi->show();
    if (game.startTime != 0.0f && game.paused)
        showPausePanel();
    hints().gameReplaced(next.helped);
    placeBlocks();
}

std::vector<board::PositionCode> frmVipa1::recordedMoves() const
{
    const board::History& h = game.hist;
    return {h.entries.begin(), h.entries.begin() + h.moveCount + 1};
}

NewGame frmVipa1::gameAsItStands()
{
    return {.start = game.home(),
            .history = recordedMoves(),
            .shown = game.hist.historyPos,
            .startTime = game.startTime,
            .baseTime = game.baseTime,
            .pauseTime = game.pauseTime,
            .paused = game.paused,
            .clockShown = Timer1->isActive(),
            .taukoShown = !cmdTauko->isHidden(),
            .uusiShown = !cmdUusi->isHidden(),
            .moves = lblSkpl->text(),
            .seconds = lblAsek->text(),
            .helped = hints().helped()};
}

// ---- Help and closing --------------------------------------------------------

void frmVipa1::helpCommand()
{
    if (platform.help.open() == HelpViewer::Outcome::Opened)
        return;
    if (!helpWindow)
        helpWindow = std::make_unique<HelpWindow>();
    // The counters and the buttons beside the board are what the help
    // should not hide where it has to lie over the game.
    const QRect controls = lblSiirrot->geometry() | lblAsek->geometry() | cmdTauko->geometry() | cmdUusi->geometry();
    helpWindow->showBeside(this, QRect(centralWidget()->mapToGlobal(controls.topLeft()), controls.size()));
}

void frmVipa1::mnuHTM_Click()
{
    helpCommand();
}

void frmVipa1::mnuLoppu_Click()
{
    close();  // the same path as the close box
}

// ---- board::GameHost -----------------------------------------------------------

float frmVipa1::now()
{
    return platform.clock.secondsSinceMidnight();
}

void frmVipa1::clockStarted()
{
    Timer1->start();
    cmdTauko->show();
    rooms_.note->hide();
}

void frmVipa1::pauseButtonHidden()
{
    cmdTauko->hide();
}

void frmVipa1::moveCountShown(int n)
{
    lblSkpl->setText(QString::number(n));
}

void frmVipa1::newGameButtonShown()
{
    cmdUusi->show();
}

void frmVipa1::commitFailed(const std::string& messageUtf8)
{
    // The board's words, in the game's language.
    platform.dialogs.ok(QCoreApplication::translate("board", messageUtf8.c_str()));
}

void frmVipa1::helpRequested()
{
    helpCommand();
}

}  // namespace shell
