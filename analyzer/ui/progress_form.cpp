/*
 * Runs a check on a worker thread while the dialog shows its progress. startCheck shows the dialog
 * without blocking and starts a jthread that calls runAnalysis with a cancel flag and a progress
 * counter of its own. A 50 ms timer copies the counter into the bar. The worker posts its outcome
 * back to the GUI thread tagged with a run number. workerReturned drops outcomes from stopped
 * runs, closes the dialog on cancel, and otherwise fills the bar, emits checkDone and closes
 * itself after a second; stopCheck cancels and joins at once.
 */
#include "analyzer/ui/progress_form.h"

#include "platform/core/random.h"
#include "platform/ui/placement.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace analyzer {

TForm2::TForm2(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Analyzování"));
    setWindowModality(Qt::ApplicationModal);

    Label1 = new QLabel(QStringLiteral("Analyzuji osmisměrku"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    Button1 = new QPushButton(QStringLiteral("Stornovat"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TForm2::Timer1Timer);

    progressTimer_.setInterval(50);
    connect(&progressTimer_, &QTimer::timeout, this, &TForm2::showProgress);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(buttons);
    layout->addWidget(ProgressBar1);
    setFixedSize(sizeHint().expandedTo(QSize(320, 0)));
    placeEachShowing(this, Placement::onScreen);
}

TForm2::~TForm2() { stopCheck(); }

bool TForm2::startCheck(std::shared_ptr<const Puzzle> puzzle, AnalysisOptions options) {
    // A second start is refused while a run is busy or its thread has not yet been joined.
    if (busy_ || worker_.joinable()) return false;
    busy_ = true;
    checkFinished_ = false;
    // stopCheck raises run_, so an outcome already queued from a stopped run no longer matches and
    // is dropped.
    const unsigned run = ++run_;
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    progress_ = std::make_shared<std::atomic<int>>(0);

    // With no words there is nothing to count; the bar then just fills at the end.
    const int maximum = analysisProgressMaximum(*puzzle);
    // With a maximum of 0 the range would be 0 to 0, which Qt draws as a busy indicator; 1 keeps a
    // plain bar.
    ProgressBar1->setRange(0, std::max(maximum, 1));
    ProgressBar1->setValue(0);

    show();  // modal to the whole program, yet the caller goes on at once
    progressTimer_.start();

    worker_ = std::jthread([this, run, puzzle = std::move(puzzle), options, cancel = cancel_, progress = progress_] {
        std::optional<AnalysisResult> result = runAnalysis(*puzzle, options, programRandom(), *cancel, progress.get());
        QMetaObject::invokeMethod(
            this, [this, run, result = std::move(result)]() mutable { workerReturned(run, std::move(result)); },
            Qt::QueuedConnection);
    });
    return true;
}

void TForm2::showProgress() {
    // The counter is capped at the bar's maximum.
    if (progress_) ProgressBar1->setValue(std::min(progress_->load(std::memory_order_relaxed), ProgressBar1->maximum()));
}

void TForm2::workerReturned(unsigned run, std::optional<AnalysisResult> result) {
    if (run != run_) return;  // a run that was stopped: it shows nothing
    // The worker has already posted its last step, so this join does not wait long.
    if (worker_.joinable()) worker_.join();
    progressTimer_.stop();
    checkFinished_ = true;
    // Cancelled, also when "Stornovat" came after the worker's last word but
    // before its outcome got here: the dialog closes and nothing is shown.
    if (!result || cancel_->load()) {
        closeDialog();
        return;
    }
    ProgressBar1->setValue(ProgressBar1->maximum());
    // Timer1 fires once after 1000 ms and clicks Stornovat, which closes the dialog now that the
    // check has finished.
    Timer1->start();
    emit checkDone(*result);
}

void TForm2::Button1Click() {
    if (cancel_) cancel_->store(true);
    // Before the outcome arrives a click only raises the flag; the dialog stays open until
    // workerReturned closes it.
    if (checkFinished_) closeDialog();
}

void TForm2::Timer1Timer() {
    Timer1->stop();
    if (checkFinished_) Button1->click();
}

// Escape and the close button go through Button1Click, so the dialog cannot close while the worker
// runs.
void TForm2::reject() { Button1Click(); }

void TForm2::closeDialog() {
    Timer1->stop();
    progressTimer_.stop();
    // busy_ makes a second call do nothing, so finished is emitted once per run.
    if (!busy_) return;
    busy_ = false;
    done(QDialog::Accepted);
}

void TForm2::stopCheck() {
    if (worker_.joinable()) {
        cancel_->store(true);
        worker_.join();
    }
    // run_ is raised even with no worker, so any outcome still queued is dropped.
    ++run_;
    checkFinished_ = true;
    closeDialog();
}

}  // namespace analyzer
