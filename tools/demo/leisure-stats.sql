-- now 2026-03-07T10:00:00
-- The trainer's runs the statistics demo shows: today (7 March 2026) with
-- completed and abandoned runs and wrong answers, and 14 February with
-- abandoned runs only.
CREATE TABLE IF NOT EXISTS results (id INTEGER PRIMARY KEY, year, month, day, time, recordsTotal, recordsWrong, totalTime, isMultiplication, isDivision, isAddition, isSubtraction, isCompleted);
CREATE TABLE IF NOT EXISTS fails (id INTEGER PRIMARY KEY, year, month, day, time, numberOne, numberTwo, action);
CREATE TABLE IF NOT EXISTS scores (id INTEGER PRIMARY KEY, score, value);
CREATE TABLE IF NOT EXISTS score (id STRING PRIMARY KEY, value INTEGER);
INSERT INTO results VALUES (NULL, '2026', '3', '7', '08:15', '50', '2', '412', 'true', 'false', 'true', 'true', 'true');
INSERT INTO results VALUES (NULL, '2026', '3', '7', '08:40', '150', '5', '3661', 'true', 'true', 'true', 'true', 'true');
INSERT INTO results VALUES (NULL, '2026', '3', '7', '09:05', '250', '1', '95', 'false', 'true', 'true', 'false', 'false');
INSERT INTO results VALUES (NULL, '2026', '3', '7', '09:30', '50', '0', '301', 'true', 'true', 'true', 'true', 'true');
INSERT INTO fails VALUES (NULL, '2026', '3', '7', '08:16', '7', '8', '*');
INSERT INTO fails VALUES (NULL, '2026', '3', '7', '08:41', '56', '8', ':');
INSERT INTO fails VALUES (NULL, '2026', '3', '7', '08:42', '38', '47', '+');
INSERT INTO fails VALUES (NULL, '2026', '3', '7', '08:43', '9', '6', '*');
INSERT INTO results VALUES (NULL, '2026', '2', '14', '18:20', '350', '9', '640', 'true', 'false', 'false', 'false', 'false');
INSERT INTO results VALUES (NULL, '2026', '2', '14', '18:35', '50', '4', '120', 'false', 'false', 'true', 'true', 'false');
