#!/usr/bin/env python3
"""Expected values of the IrregularTable test in clsDraftRoundingTest.cpp.

An independent working of the hydrostatic lookup and the draft computation, written from
their description and not from the engine: Python's `decimal` module with 28
significant digits and ties to even, every rounding at its place. It prints the
expected table of the test, and checks that moving any one rounding place by one (more or
less) changes at least one of the values the test compares, so that the test can catch it.

Run:  python3 tests/engine/gen_irregular_table_expected.py          (the C++ table)
      python3 tests/engine/gen_irregular_table_expected.py --check  (only the mutation check)

The script is not run by the build or by CI; rerun it and paste its table when the fixture
of the test changes. The fixture below must stay the same as the test's.
"""
import sys
from decimal import Decimal as D, getcontext, ROUND_HALF_EVEN

getcontext().prec = 28
getcontext().rounding = ROUND_HALF_EVEN

# ---- The fixture (same as in clsDraftRoundingTest.cpp) -----------------------------------------
SHIP = dict(LBP=D("142.35"), FwdX=D("-1.875"), MidX=D("0.412"), AftX=D("4.63"), LightShip=D("6183.4172"))
# (TMD, Displacement, TPC, MCTC, LCF): draft steps of 0.0703, 0.0305, 0.0626, 0.0314, 0.0707 m
# and wide gaps between the three groups of rows.
ROWS = [
    ("7.0314", "20076.3187", "24.0613", "301.2764", "0.9817"),
    ("7.1017", "20246.5472", "24.0891", "302.1391", "0.9406"),
    ("7.4962", "21201.8349", "24.2357", "307.0419", "0.7123"),
    ("7.5267", "21275.7126", "24.2485", "307.4152", "0.6948"),
    ("7.5893", "21427.3981", "24.2719", "308.1836", "0.6585"),
    ("7.6207", "21503.5463", "24.2843", "308.5627", "0.6395"),
    ("8.0318", "22503.1275", "24.4512", "313.6942", "0.3871"),
    ("8.1025", "22675.4912", "24.4786", "314.5718", "0.3456"),
]
READINGS = dict(FwdPort="7.213", FwdStbd="7.247", MidPort="7.518", MidStbd="7.593", AftPort="7.871", AftStbd="7.906")
DENSITY = D("1.0187")
DEDUCTIONS = [D("512.347"), D("87.0625")]

# ---- Every rounding place of the computation -----------------------------------------------------
PLACES = {
    "HDT.TMD": 3, "HDT.Displacement": 3, "HDT.TPC": 3, "HDT.LCF": 3, "HDT.MCTCPlus50": 3, "HDT.MCTCMinus50": 3,
    "IpInc.Displacement": 3, "IpInc.TPC": 3, "IpInc.LCF": 3, "IpInc.MCTCPlus50": 3, "IpInc.MCTCMinus50": 3,
    "IpVal.Displacement": 5, "IpVal.TPC": 3, "IpVal.LCF": 3, "IpVal.MCTCPlus50": 3, "IpVal.MCTCMinus50": 3,
    "FinalResult0": 5,
    "ListRow.TMD": 3, "ListRow.TPC": 3, "ListRow.Difference": 3,
    "List.Factor": 7, "List.Increment": 7, "List.TPC": 7,
    "FinalResult9": 5,
}

# The one change of place no test can see: the list-correction rows are already to 3 places, so
# their difference has 3 places at most and rounding it to 4 leaves it as it is.
EQUIVALENT = {("ListRow.Difference", 4)}

TMD_, DISP, TPC, MCTC, LCF = range(5)
TABLE = [tuple(D(v) for v in r) for r in ROWS]


def rnd(v, places):
    return v.quantize(D(1).scaleb(-places), rounding=ROUND_HALF_EVEN)


# ---- clsHydrostaticData: nothing rounded ------------------------------------------
def find_bound_rows(x):
    lower = None
    for i, r in enumerate(TABLE):
        if r[TMD_] <= x:
            lower = i
    if lower is None:
        return 10013, None
    for j in range(lower, len(TABLE)):
        if TABLE[j][TMD_] >= x:
            return 1, (TABLE[lower], TABLE[j])
    return 10012, None


def exact_row(x):
    for r in TABLE:
        if r[TMD_] == x:
            return r
    return None


def mctc_at(y):
    r = exact_row(y)
    if r is not None:
        return r[MCTC], D(0), D(0)
    rc, rows = find_bound_rows(y)
    if rc != 1:
        return None, None, None  # not needed: the list correction never reads it
    lo, up = rows
    factor = (y - lo[TMD_]) / (up[TMD_] - lo[TMD_])
    inc = (up[MCTC] - lo[MCTC]) * factor
    return lo[MCTC] + inc, factor, inc


def resultant_vals(x):
    out = {}
    r = exact_row(x)
    if r is not None:
        out.update(Displacement=r[DISP], TPC=r[TPC], LCF=r[LCF], IpFactor=D(0), IpDisplacement=D(0), IpTPC=D(0),
                   IpLCF=D(0))
    else:
        rc, (lo, up) = find_bound_rows(x)
        assert rc == 1
        f = (x - lo[TMD_]) / (up[TMD_] - lo[TMD_])
        out["IpFactor"] = f
        for name, c in (("Displacement", DISP), ("TPC", TPC), ("LCF", LCF)):
            inc = (up[c] - lo[c]) * f
            out["Ip" + name] = inc
            out[name] = lo[c] + inc
    out["MCTCPlus50"], out["IfMCTCPlus50"], out["IpMCTCPlus50"] = mctc_at(x + D("0.5"))
    out["MCTCMinus50"], out["IfMCTCMinus50"], out["IpMCTCMinus50"] = mctc_at(x - D("0.5"))
    return out


def get_bound(x, k):
    rc, rows = find_bound_rows(x)
    assert rc == 1
    row = rows[k]
    out = dict(TMD=row[TMD_], Displacement=row[DISP], TPC=row[TPC], LCF=row[LCF])
    rc, rows = find_bound_rows(x + D("0.5"))
    assert rc == 1, "TMD + 0.5 outside the table"
    out["MCTCPlus50"] = rows[k][MCTC]
    rc, rows = find_bound_rows(x - D("0.5"))
    assert rc == 1, "TMD - 0.5 outside the table"
    out["MCTCMinus50"] = rows[k][MCTC]
    return out


# ---- clsDraft.Calculate(0) with list correction -----------------------------------
def calculate(places):
    p = places
    v = {}
    rd = {k: D(s) for k, s in READINGS.items()}
    fm = (rd["FwdPort"] + rd["FwdStbd"]) / 2
    mm = (rd["MidPort"] + rd["MidStbd"]) / 2
    am = (rd["AftPort"] + rd["AftStbd"]) / 2
    trim = am - fm
    d = SHIP["LBP"] + SHIP["FwdX"] - SHIP["AftX"]
    fc, mc, ac = trim * SHIP["FwdX"] / d, trim * SHIP["MidX"] / d, trim * SHIP["AftX"] / d
    ftd, mtd, atd = fm + fc, mm + mc, am + ac
    true_trim = atd - ftd
    tmd = (ftd + atd + 6 * mtd) / 8
    v.update(FwdMean=fm, MidMean=mm, AftMean=am, ApparentTrim=trim, FwdCorrection=fc, MidCorrection=mc,
             AftCorrection=ac, FwdTrueDraft=ftd, MidTrueDraft=mtd, AftTrueDraft=atd, TrueTrim=true_trim,
             TrueMeanDraft=tmd)
    assert tmd <= TABLE[-1][TMD_] and tmd != 0

    cols = ("TMD", "Displacement", "TPC", "LCF", "MCTCPlus50", "MCTCMinus50")
    hdt = []
    for k in (0, 1):
        b = get_bound(tmd, k)
        hdt.append([rnd(b[c], p["HDT." + c]) for c in cols])
    hdt.append([hdt[1][j] - hdt[0][j] for j in range(6)])
    for r in range(3):
        for j in range(6):
            v[f"HDT({r},{j})"] = hdt[r][j]

    t = resultant_vals(tmd)
    v["IpFactor"], v["MCTCPlus50IpFactor"], v["MCTCMinus50IpFactor"] = t["IpFactor"], t["IfMCTCPlus50"], t["IfMCTCMinus50"]
    for j, c in enumerate(("Displacement", "TPC", "LCF", "MCTCPlus50", "MCTCMinus50")):
        v[f"IpResult(0,{j})"] = rnd(t["Ip" + c], p["IpInc." + c])
        v[f"IpResult(1,{j})"] = rnd(t[c], p["IpVal." + c])
    fr = {}
    fr[0] = rnd(t["Displacement"], p["FinalResult0"])
    fr[1] = t["TPC"] * t["LCF"] * true_trim * 100 / SHIP["LBP"]
    fr[2] = true_trim * true_trim * (t["MCTCPlus50"] - t["MCTCMinus50"]) * 50 / SHIP["LBP"]
    fr[3] = fr[1] + fr[2]

    # CalculateListCorr
    port, stbd = rd["MidPort"], rd["MidStbd"]
    lc = [[None] * 4 for _ in range(3)]
    for k in (0, 1):
        for c, x in ((0, port), (2, stbd)):
            rc, rows = find_bound_rows(x)
            assert rc == 1
            lc[k][c] = rnd(rows[k][TMD_], p["ListRow.TMD"])
            lc[k][c + 1] = rnd(rows[k][TPC], p["ListRow.TPC"])
    for j in range(4):
        lc[2][j] = rnd(lc[1][j] - lc[0][j], p["ListRow.Difference"])
    for r in range(3):
        for j in range(4):
            v[f"HDTListCorr({r},{j})"] = lc[r][j]
    tpc = {}
    for side, x in (("P", port), ("S", stbd)):
        t = resultant_vals(x)
        v["IpFactorTPC" + side] = rnd(t["IpFactor"], p["List.Factor"])
        v["IpValueTPC" + side] = rnd(t["IpTPC"], p["List.Increment"])
        v["ResultantTPC" + side] = tpc[side] = rnd(t["TPC"], p["List.TPC"])
    fr[4] = 6 * abs(port - stbd) * abs(tpc["P"] - tpc["S"])

    fr[5] = v["IpResult(1,0)"] + fr[3] + fr[4]
    fr[7] = fr[5] * DENSITY / D("1.025")
    fr[6] = fr[7] - fr[5]
    tot = D(0)
    for q in DEDUCTIONS:
        tot += q
    fr[8] = tot
    fr[9] = rnd(fr[7] - tot, p["FinalResult9"])
    fr[10] = SHIP["LightShip"]
    for i in range(11):
        v[f"FinalResult({i})"] = fr[i]
    v["NetDisplacement"] = fr[9]
    v["TotDeductibles"] = tot
    return v


def text(d):
    """The engine's plain text of a decimal: no exponent, no trailing zeros, "0" for zero."""
    s = format(d, "f")
    if "." in s:
        s = s.rstrip("0").rstrip(".")
    if s in ("-0", ""):
        s = "0"
    return s


def main():
    expected = {k: text(x) for k, x in calculate(PLACES).items()}
    failures = []
    for site, place in PLACES.items():
        for delta in (-1, 1):
            mutated = calculate(dict(PLACES, **{site: place + delta}))
            changed = [k for k, x in mutated.items() if text(x) != expected[k]]
            print(f"# {site} to {place + delta} places: {len(changed)} values differ"
                  + (f" (e.g. {changed[0]})" if changed
                     else " - the same value (equivalent)" if (site, place + delta) in EQUIVALENT
                     else " - NOT CAUGHT"), file=sys.stderr)
            if not changed and (site, place + delta) not in EQUIVALENT:
                failures.append(f"{site} {place + delta}")
    if "--check" not in sys.argv:
        for k, s in expected.items():
            print(f'    {{"{k}", "{s}"}},')
    if failures:
        print("# not caught: " + ", ".join(failures), file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
