#pragma once
// The worksheet (werkblad): one window design behind five sheets of 20 written
// sums within 20. The child starts a sheet with the rocket, types an answer
// after each "=", brings up the check buttons with the green car and checks
// sum by sum; the panel on the right counts the right answers over 20. The
// five sheets differ only in their row of the table below (bladsoort): the
// kind of sum, how it is drawn, its hint, and a few points of behaviour.
#include <QList>
#include <QString>
#include <array>
#include <optional>

#include "common/numbers.h"
#include "common/window.h"

namespace rekenbord {

// The drawn values of one sum: the units a of the first number and the units
// b of the second.
struct Som {
    int a = 0;
    int b = 0;
};

struct Bladsoort {
    const char* name;
    QString caption;
    bool tovenaar;       // the window icon; without it the window has none of its own
    const char* teken;   // "+" or "-", in the 20 sign boxes
    // The tens of the first and the second number: a sum reads
    // (tiental1 + a) teken (tiental2 + b), and its hint (wenk) restates the
    // units part a teken b.
    int tiental1;
    int tiental2;
    Som (*trekregel)(int som); // sum 1 .. 20
    bool herstelBijLaden;      // the load handling ends with herstel
    bool laadstappenBijActivering; // every activation runs the load steps again
    bool autoWegBijStop;       // STOP also takes the car away
    // The reward pictures imggroen(k) that stand at the top of their row.
    QList<int> kopBovenaan;
};

// The draw rules, each on the shared generator.
// One value E from 1 to 9 (sum 12: 1 to 7, sum 19: 2 to 8).
Som trekEenheid(int som);
// a, then b, from 1 to 9, with a + b <= 9 and b <= a; a redrawn pair (b
// first) must have b < a, so a sum with answer 0 is only ever a first pair.
Som trekVerschil(int som);
// a, then b, from 1 to 9, with a + b <= 9; redrawn b first.
Som trekOptelling(int som);

class Werkblad : public Window {
    Q_OBJECT
public:
    static constexpr int sommen = 20;

    explicit Werkblad(const Bladsoort& soort);

protected:
    void load() override;
    void activation() override;

private:
    void laadstappen();
    void start();
    void controleauto();
    void controleer(int i);   // the check of sum i, 1 .. 20
    void stop();
    void veranderd(int i);    // answer box i changed
    void herstel();
    void nulTeller();

    QLineEdit* antwoordvak(int i) const { return txtantwoord_[std::size_t(i - 1)]; }
    QPushButton* vraagknop(int i) const { return cmdvraag_[std::size_t(i - 1)]; }

    const Bladsoort& soort_;

    std::array<QLineEdit*, sommen> txtgetal1_{};
    std::array<QLineEdit*, sommen> txtgetal2_{};
    std::array<QLineEdit*, 2 * sommen> txtteken_{};
    std::array<QLineEdit*, sommen> txtantwoord_{}; // txtantwoord(1 .. 20)
    std::array<QPushButton*, sommen> cmdvraag_{};  // cmdvraag1 .. cmdvraag20
    std::array<QLabel*, sommen> lbloordeel_{};
    std::array<QLabel*, sommen> imggroen_{};
    QLabel* lblmemo_ = nullptr;
    QLabel* lblteller_ = nullptr;
    QPushButton* cmdstart_ = nullptr;
    QPushButton* cmdcontrole_ = nullptr;
    QPushButton* cmdstop_ = nullptr;

    // Per sum, 0 until the first START.
    std::array<Som, sommen> som_{};
    std::array<qint16, sommen> oplossing_{};
    std::array<std::optional<TypedNumber>, sommen> antwoord_{}; // at the last check
    // Whether the sums on the sheet are the drawn ones: false before the
    // first START and after herstel, when the sheet shows no sums to judge.
    bool bladStaat_ = false;
    // The sums counted right, each once; aantaljuist is how many.
    std::array<bool, sommen> geteld_{};
    int aantaljuist_ = 0;
};

} // namespace rekenbord
