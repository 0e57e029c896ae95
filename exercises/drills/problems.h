#pragma once
// The problems of the nineteen drills. Each generator draws its numbers from
// the shared random generator by the drill's own rule and writes the problem
// as the falling label shows it.
#include <QString>
#include <QtGlobal>

namespace rekenbord {

struct Problem {
    qint16 eerstegetal = 0; // the first number written in the problem; the hundred field starts there
    qint16 tweedegetal = 0; // the second number written
    qint16 oplossing = 0;   // what the child has to type
    QString tekst;          // the problem as it falls
};

using ProblemGenerator = Problem (*)();

namespace problems {

// Addition
Problem frmde();
Problem frmhe();
Problem frmtene();
Problem teleen();
Problem teltien();
Problem frmsom10();
Problem train20();
Problem train40();
Problem train100();

// Subtraction
Problem frmmindt();
Problem frmsom100();
Problem frmminsom10();
Problem frmminde();
Problem mintrain20();
Problem mintrain30();
Problem mintrain40();
Problem mintrain50();
Problem mintrain60();
Problem mintrain70();

} // namespace problems
} // namespace rekenbord
