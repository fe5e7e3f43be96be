// Writes the moon calculator's reference for one year (default 2026) as JSON:
// the instants (UT) of every new and full moon, and the Moon's geocentric
// ecliptic longitude (of date) at 12:00 UT of every day.
//   node tools/moon-reference/reference.js 2026 > tests/model/leisure/moon-2026.json
const Astronomy = require('astronomy-engine');

const year = Number(process.argv[2] || 2026);
const phases = [];
let q = Astronomy.SearchMoonQuarter(new Date(Date.UTC(year, 0, 1)));
while (q.time.date.getUTCFullYear() === year) {
  if (q.quarter === 0 || q.quarter === 2)
    phases.push({ phase: q.quarter === 0 ? 'new' : 'full', utc: q.time.date.toISOString() });
  q = Astronomy.NextMoonQuarter(q);
}
const days = [];
for (let t = Date.UTC(year, 0, 1, 12); new Date(t).getUTCFullYear() === year; t += 86400000) {
  const time = Astronomy.MakeTime(new Date(t));
  // Ecliptic of date, as the series gives it.
  const ecl = Astronomy.Ecliptic(Astronomy.GeoMoon(time));
  days.push({ utc: new Date(t).toISOString(), lon: Math.round(ecl.elon * 1000) / 1000 });
}
process.stdout.write(JSON.stringify({ source: 'astronomy-engine ' + require('./package.json').dependencies['astronomy-engine'], year, phases, days }, null, 1) + '\n');
