#!/usr/bin/env bash
# A CUPS of the tests' own, apart from the machine's: its configuration, spool
# and Unix socket in one folder, queues whose device is a file, and every job
# file kept so a test can read what CUPS received.
#
#   private-cups.sh start DIR   start it, add the queues below, wait until it answers
#   private-cups.sh stop DIR    stop it (and only it)
#
# Clients reach it with CUPS_SERVER=DIR/cups.sock. A failure to start is
# loud: the script exits 1 with cupsd's own log.
#
# Queues (name, description, margins left bottom right top in points, dpi):
#   PDFQ   the cups-pdf driver description: no margins
#   PSQ    generic PostScript, 4.23 mm all round, 600 dpi
#   PCLQ   6.35 mm sides, 12.7 mm top and bottom, 300 dpi (the system default)
#   ESCPQ  6.35 mm all round, 360 dpi
#   LTRQ   like PSQ, but US Letter by default, with a paper source among its
#          general options as office printers' drivers have
#   SHUTQ  like PSQ, but rejecting jobs
#   DENYQ  like PSQ and accepting jobs, but its policy forbids printing: the
#          print system refuses a job only when it is handed over
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
action="${1:?start|stop}"
dir="${2:?folder}"

stop() {
  if [[ -f "$dir/cupsd.pid" ]]; then
    local pid
    pid="$(cat "$dir/cupsd.pid")"
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    rm -f "$dir/cupsd.pid"
  fi
}

# A driver description for the test queues: A4 and Letter (the given default
# size, A4 when none), the given margins (points: left bottom right top) and
# resolution; jobs pass through as PDF.
write_ppd() {
  local file="$1" name="$2" left="$3" bottom="$4" right="$5" top="$6" dpi="$7" size="${8:-A4}"
  cat > "$file" <<PPD
*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "$name.PPD"
*Manufacturer: "Tagrio Tests"
*Product: "($name)"
*ModelName: "$name"
*ShortNickName: "$name"
*NickName: "$name test printer"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsVersion: 2.4
*cupsFilter: "application/vnd.cups-pdf 0 -"
*HWMargins: $left $bottom $right $top
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: $size
*PageSize A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*PageSize Letter/US Letter: "<</PageSize[612 792]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: $size
*PageRegion A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*PageRegion Letter/US Letter: "<</PageSize[612 792]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: $size
*ImageableArea A4/A4: "$left $bottom $((595 - right)) $((842 - top))"
*ImageableArea Letter/US Letter: "$left $bottom $((612 - right)) $((792 - top))"
*DefaultPaperDimension: $size
*PaperDimension A4/A4: "595 842"
*PaperDimension Letter/US Letter: "612 792"
*OpenUI *Resolution/Resolution: PickOne
*OrderDependency: 20 AnySetup *Resolution
*DefaultResolution: ${dpi}dpi
*Resolution ${dpi}dpi/$dpi DPI: "<</HWResolution[$dpi $dpi]>>setpagedevice"
*CloseUI: *Resolution
PPD
}

start() {
  command -v cupsd >/dev/null || { echo "cupsd is not installed (Debian package cups-daemon)" >&2; exit 1; }
  stop
  mkdir -p "$dir"/{spool/tmp,cache,state,log,ppd,out,tmp}
  chmod 0755 "$dir" "$dir"/out "$dir"/tmp
  chmod 1777 "$dir"/out
  local user group
  user="$(id -un)"; group="$(id -gn)"
  # cupsd refuses to run its filters as root: jobs then run as lp.
  if [[ "$(id -u)" -eq 0 ]]; then user=lp; group=lp; fi
  cat > "$dir/cupsd.conf" <<CONF
Listen $dir/cups.sock
LogLevel info
ErrorPolicy abort-job
PreserveJobFiles Yes
PreserveJobHistory Yes
MaxJobs 0
DirtyCleanInterval 0
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
    Allow all
  </Limit>
</Policy>
<Policy nojobs>
  <Limit Print-Job Create-Job Send-Document>
    AuthType Default
    Require user tagrio-nobody
    Order deny,allow
  </Limit>
  <Limit All>
    Order deny,allow
    Allow all
  </Limit>
</Policy>
CONF
  cat > "$dir/cups-files.conf" <<CONF
ServerRoot $dir
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
FileDevice Yes
User $user
Group $group
SystemGroup $(id -gn)
CONF
  : > "$dir/printers.conf"
  cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" > "$dir/log/cupsd.out" 2>&1 &
  echo $! > "$dir/cupsd.pid"
  export CUPS_SERVER="$dir/cups.sock"
  for _ in $(seq 300); do
    lpstat -r 2>/dev/null | grep -q 'is running' && break
    kill -0 "$(cat "$dir/cupsd.pid")" 2>/dev/null || break
    sleep 0.1
  done
  if ! lpstat -r 2>/dev/null | grep -q 'is running'; then
    echo "the private cupsd did not start:" >&2
    cat "$dir/log/cupsd.out" "$dir/log/error_log" >&2 2>/dev/null || true
    stop
    exit 1
  fi
  write_ppd "$dir/ppd/PSQ.ppd" PSQ 12 12 12 12 600
  write_ppd "$dir/ppd/PCLQ.ppd" PCLQ 18 36 18 36 300
  write_ppd "$dir/ppd/ESCPQ.ppd" ESCPQ 18 18 18 18 360
  write_ppd "$dir/ppd/LTRQ.ppd" LTRQ 12 12 12 12 600 Letter
  cat >> "$dir/ppd/LTRQ.ppd" <<'PPD'
*OpenGroup: General/General
*OpenUI *InputSlot/Media Source: PickOne
*OrderDependency: 20 AnySetup *InputSlot
*DefaultInputSlot: Default
*InputSlot Default/Printer Default: ""
*InputSlot Manual/Manual Feed: ""
*CloseUI: *InputSlot
*CloseGroup: General
PPD
  local pdf_ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd
  [[ -f "$pdf_ppd" ]] || { echo "$pdf_ppd is missing (Debian package printer-driver-cups-pdf)" >&2; stop; exit 1; }
  lpadmin -p PDFQ -E -v "file://$dir/out/PDFQ" -P "$pdf_ppd"
  for queue in PSQ PCLQ ESCPQ LTRQ; do
    lpadmin -p "$queue" -E -v "file://$dir/out/$queue" -P "$dir/ppd/$queue.ppd"
  done
  lpadmin -p SHUTQ -E -v "file://$dir/out/SHUTQ" -P "$dir/ppd/PSQ.ppd"
  cupsreject SHUTQ
  lpadmin -p DENYQ -E -v "file://$dir/out/DENYQ" -P "$dir/ppd/PSQ.ppd"
  lpadmin -p DENYQ -o printer-op-policy=nojobs
  lpadmin -d PCLQ
}

case "$action" in
  start) start ;;
  stop) stop ;;
  *) echo "usage: $0 start|stop DIR" >&2; exit 2 ;;
esac
