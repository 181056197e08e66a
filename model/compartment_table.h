#pragma once
// Per-compartment coefficients of the compartment models, held inside the
// settings template. Two plain tables of 32 compartments by 12 columns:
//
//   m_dTable   columns 0-3  on-gassing half-times (minutes) of N2, He, Ar, Ne
//              columns 4-11 a/b pairs: N2 (4, 5), He (6, 7), Ar (8, 9), Ne (10, 11)
//   m_dOffGas  columns 0-3  off-gassing half-times (minutes) of N2, He, Ar, Ne
//              columns 4-11 carried along with the record but never filled
//
// Both tables stay plain arrays because the template file stores them whole,
// row by row, and the computation indexes them by compartment 0-31 and gas 0-3.
//
// Algorithm ids: 0, 1, 2 the compartment models, 3 the bubble model. The
// built-in set of an id is set 0 for id 0, set 3 for id 3, and set 1 for
// every other id (1, 2 and any id a foreign template may carry).

class CCompartmentTable {
public:
    static constexpr int kCompartments = 32;
    static constexpr int kColumns = 12;
    static constexpr int kGases = 4;
    static constexpr int kFirstABColumn = 4;
    // The shortest half-time the half-time dialog takes, in minutes.
    static constexpr double kMinHalfTime = 0.01;

    static constexpr int AColumn(int gas) { return kFirstABColumn + 2 * gas; }
    static constexpr int BColumn(int gas) { return AColumn(gas) + 1; }

    CCompartmentTable();

    // Fills m_dTable from the built-in set of the id and columns 0-3 of
    // m_dOffGas from it times the id's off-gassing factor; columns 4-11 of
    // m_dOffGas keep what they held.
    void LoadModelTable(int algorithm);

    // Compartment 0-31, column 0-11; throws std::out_of_range otherwise.
    bool DiffersFromModelDefault(int algorithm, int compartment, int column) const;

    // Restores one column of both tables from the id's built-in set; with
    // applyFactor the off-gassing copy is scaled by the id's factor, as the
    // half-time dialog wants, while the a/b dialog resets both tables alike.
    // Column 0-11; throws std::out_of_range otherwise.
    void ResetColumn(int algorithm, int column, bool applyFactor);

    // Whether any cell of m_dTable in columns 0-3 (resp. 4-11) differs from
    // the id's built-in set.
    bool IsCustomHalfTimes(int algorithm) const;
    bool IsCustomABValues(int algorithm) const;

    // A cell of the built-in set of an id, in the layout of m_dTable.
    // Compartment 0-31, column 0-11; throws std::out_of_range otherwise.
    static double BuiltInCell(int algorithm, int compartment, int column);

    // Off-gassing half-time over on-gassing half-time of the id's model:
    // 1.5, 1.2, 1.0, 1.0 for ids 0 to 3. Any other id loads set 1 and gets
    // id 1's 1.2, the slower of the two set-1 off-gassing rates.
    static double OffGasFactor(int algorithm);

    double m_dTable[kCompartments][kColumns] {};
    double m_dOffGas[kCompartments][kColumns] {};

private:
    bool DiffersInColumns(int algorithm, int firstColumn, int lastColumn) const;
};
