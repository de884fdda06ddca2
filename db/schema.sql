-- HullGaugeVex database: every table, relation and unique index the program relies on, and the
-- rows that must exist. Load the files of this folder in file-name order into an empty database:
--   for f in db/*.sql; do sqlite3 HG.dat < "$f"; done
-- Texts compare without regard to case, as the surveyors' data always has.
PRAGMA foreign_keys = ON;

CREATE TABLE Port (
    PortID      INTEGER PRIMARY KEY AUTOINCREMENT,
    PortName    TEXT COLLATE NOCASE,
    City        TEXT COLLATE NOCASE,
    Country     TEXT COLLATE NOCASE
);

CREATE TABLE Ship (
    ShipID           INTEGER PRIMARY KEY AUTOINCREMENT,
    ShipName         TEXT COLLATE NOCASE,
    LBP              REAL,
    LOA              REAL,
    Breadth          REAL,
    FwdX             REAL,
    MidX             REAL,
    AftX             REAL,
    LightShip        REAL,
    CallSign         TEXT COLLATE NOCASE,
    PortOfRegistry   INTEGER REFERENCES Port (PortID) ON DELETE CASCADE,
    OfficialNo       REAL,
    IMONo            REAL,
    Flag             TEXT COLLATE NOCASE,
    GrossTonnage     REAL,
    NetTonnage       REAL,
    SummerDraft      REAL,
    SummerDeadweight REAL
);

-- Columns stand in this order: the hydrostatic table window reads them by position.
CREATE TABLE HydrostaticDataTable (
    ShipID       INTEGER NOT NULL REFERENCES Ship (ShipID) ON DELETE CASCADE,
    TMD          REAL,
    Displacement REAL,
    TPC          REAL,
    MCTC         REAL,
    LCB          REAL,
    LCF          REAL,
    KM           REAL,
    KB           REAL
);
CREATE INDEX HydrostaticDataTable_Ship ON HydrostaticDataTable (ShipID, TMD);

CREATE TABLE DeductionMaster (
    ItemID   INTEGER PRIMARY KEY AUTOINCREMENT,
    ItemName TEXT COLLATE NOCASE
);

CREATE TABLE DraftParticulars (
    RecordID  INTEGER PRIMARY KEY,
    ShipID    INTEGER REFERENCES Ship (ShipID) ON DELETE CASCADE,
    VoyageID  TEXT COLLATE NOCASE,
    PortID    INTEGER REFERENCES Port (PortID) ON DELETE CASCADE,
    Cargo     TEXT COLLATE NOCASE,
    Constant  REAL,
    IsLoading INTEGER NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX DraftParticulars_Survey ON DraftParticulars (ShipID, VoyageID, PortID);

CREATE TABLE DraftDetails (
    DraftID          INTEGER PRIMARY KEY,
    RecordID         INTEGER REFERENCES DraftParticulars (RecordID) ON DELETE CASCADE,
    SpecificGravity  REAL,
    DraftType        INTEGER CHECK (DraftType BETWEEN -32768 AND 32767),
    FwdPortDraft     REAL,
    FwdStbdDraft     REAL,
    MidshipPortDraft REAL,
    MidshipStbdDraft REAL,
    AftPortDraft     REAL,
    AftStbdDraft     REAL,
    ListCorrected    INTEGER NOT NULL DEFAULT 0,
    NetDisplacement  REAL,
    Comments         TEXT,
    "DateTime"       INTEGER
);
CREATE UNIQUE INDEX DraftDetails_DateTime ON DraftDetails (RecordID, "DateTime");

-- An item that drafts use cannot be deleted: no survey may lose a quantity.
CREATE TABLE DeductionTrans (
    DraftID  INTEGER NOT NULL REFERENCES DraftDetails (DraftID) ON DELETE CASCADE,
    ItemID   INTEGER NOT NULL REFERENCES DeductionMaster (ItemID),
    Quantity REAL
);
CREATE INDEX DeductionTrans_Draft ON DeductionTrans (DraftID);
CREATE INDEX DeductionTrans_Item ON DeductionTrans (ItemID);

CREATE TABLE TipOfDay (
    Tip TEXT
);

-- The printed reports show these items on fixed lines, by ItemID.
INSERT INTO DeductionMaster (ItemID, ItemName) VALUES
    (2, 'Fuel Oil'),
    (3, 'Diesel Oil'),
    (24, 'Lube Oil'),
    (25, 'Fresh Water'),
    (26, 'Ballast'),
    (27, 'Provisions'),
    (28, 'Misc-1'),
    (29, 'Misc-2');
