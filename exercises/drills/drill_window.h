#pragma once
// One one-minute drill (valoefening). A problem falls through the play area
// while the child types its answer; every right answer counts and brings the
// next problem; after sixty seconds the minute ends with a rating. The
// nineteen drills are this window with another row of the drill table.
#include <QFont>
#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

#include "common/window.h"
#include "exercises/drills/drill_table.h"
#include "exercises/drills/hundred_field.h"
#include "exercises/drills/problems.h"

namespace rekenbord {

class DrillWindow : public Window {
    Q_OBJECT
public:
    explicit DrillWindow(const DrillDesign& design);

    // The play area inside its sunken border, in twips: what the fall measures.
    static constexpr int binnenBreedteTw = 5775 - 60;
    static constexpr int binnenHoogteTw = 4335 - 60;
    static constexpr int probleemHoogteTw = 495;

protected:
    void load() override;
    void activation() override;

private:
    // Made in hundred_field.cpp: the field inside the play area.
    void declareField(QWidget* playArea);

    // The minute.
    void start();
    void terugnaarmenu();
    void nieuwprobleem();
    void val();
    void tikcontrole();
    void chrono();
    void eindeMinuut();
    void beoordeling();
    void klok();

    // The help.
    void openHelp();
    void resume();

    void placeProblem();
    void fitTip();

    const DrillDesign& d_;

    QPushButton* cmdoeifout_ = nullptr;
    QPushButton* cmdstop_ = nullptr;
    QPushButton* cmdStart_ = nullptr;
    QTimer* timer1_ = nullptr;
    QTimer* tmrchrono_ = nullptr;
    QTimer* tmrval_ = nullptr;
    QLabel* lblmoment_ = nullptr;
    QFont dateFont_;      // Lblmoment's, as designed
    QString datesFitted_; // the language and year its font was fitted to
    QLabel* lblnu_ = nullptr;
    QLineEdit* txtAntwoord_ = nullptr;
    QLabel* picture1_ = nullptr;
    QLabel* picpaddestoel_ = nullptr;
    QLabel* lblvalprobleem_ = nullptr;
    QLabel* lbltotaal_ = nullptr;
    QLabel* lblchrono_ = nullptr;
    QLabel* lblTip_ = nullptr;
    QWidget* shpTip1_ = nullptr;
    QLabel* lblmemo_ = nullptr;
    enum Potlood { Rood, Groen, Geel, Blauw };
    std::array<QLabel*, 4> potlood_{};
    HundredField field_;

    Problem probleem_;
    qint16 restseconden_ = 0;
    qint16 aantaljuist_ = 0;
    // Where the falling problem stands in the play area, in twips.
    int leftTw_ = 0;
    int topTw_ = 0;
    // From a start to the end of its minute: only then is a problem on
    // screen to be answered.
    bool loopt_ = false;
};

} // namespace rekenbord
