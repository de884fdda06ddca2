-- Tips of the day.
INSERT INTO TipOfDay (Tip) VALUES
    ('Press Ctrl-O to open the Open file box and reach every window of the program by its name.'),
    ('Enter moves to the next field in the ship, port and survey windows.'),
    ('Save the initial draft before you start the daily and final drafts: their tabs open once the survey is stored.'),
    ('Enter the hydrostatic data table of a ship before its first survey: the displacement is interpolated from it.'),
    ('Tick the list correction box when the port and starboard midship drafts differ noticeably.'),
    ('A blank field is not a zero: the program tells you which reading is still missing when you calculate.'),
    ('Print Preview shows the survey report before it goes to the printer.'),
    ('Deleting an initial draft deletes the whole survey, with its daily and final drafts.'),
    ('Figures shown in red are outside their plausible range: check the readings and the density.'),
    ('The deductions grid lists every deductible item; enter only the quantities on board.');
