#pragma once
// The editor of a word search's placed words: the words that saving, printing
// and exporting give as the puzzle's word list. The caller fills the list
// (setWords), shows the dialog and, on OK, takes words() back. The grid is not
// touched; the dialog warns that an edited list may no longer match it.
//
// A word is added trimmed of blanks at both ends, unless the list holds that
// very spelling already; "Pes" and "pes" are two words. "O&k" adds a word
// typed since the last "&Vložit" first, as "&Vložit" would. A word of more
// letters than the grid can hold (setWordLimit) is refused with a message: it
// could never lie in the grid. Letters are counted as the generator counts
// them: "ch" (lower case) is one letter only when the word search's setting
// says so.

#include <QDialog>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QToolButton;

class Tupravitslovaform : public QDialog {
    Q_OBJECT
public:
    explicit Tupravitslovaform(QWidget* parent = nullptr);

    void setWords(const std::vector<std::string>& words);
    // The most letters a word may have, "ch" one letter when `chAsOneLetter`.
    void setWordLimit(std::size_t letters, bool chAsOneLetter);
    std::vector<std::string> words() const;

    void FormShow();
    void SpeedButton1Click();  // "&Vložit"
    void SpeedButton2Click();  // "Vyjm&out"
    void SpeedButton3Click();  // "O&k"
    void SpeedButton4Click();  // "&Storno"

    QListWidget* ListBox1;
    QLineEdit* Edit1;
    QFrame* Panel1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton3;
    QToolButton* SpeedButton4;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // "&Vložit": false, after a message, when the word typed may not be added.
    bool addTypedWord();

    std::size_t wordLimit_ = SIZE_MAX;  // no limit until one is set
    bool chAsOneLetter_ = false;
};

// The one instance, created at start-up.
extern Tupravitslovaform* upravitslovaform;
